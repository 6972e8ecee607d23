#pragma once

#include <filesystem>

namespace tavik {

/// Where one installation of the game keeps its files. The folders are made when something is first written.
struct DataFolders {
    /// What the player would miss: preferences, the saved game, the avatar.
    std::filesystem::path Data;
    /// What can be downloaded again.
    std::filesystem::path Cache;
    /// What only explains what happened: the log.
    std::filesystem::path State;

    /// The user's XDG data, cache and state folders.
    static DataFolders OfUser();
    /// Everything in one folder, the log at its top.
    static DataFolders Within(const std::filesystem::path& folder);
};

}  // namespace tavik
