#pragma once

#include <filesystem>

namespace tavik {

/// Where one installation of the game keeps its files. The folders are made when something is first written.
struct DataFolders {
    /// What the player would miss: preferences, the saved game, the avatar.
    std::filesystem::path Data;
    /// What can be downloaded again.
    std::filesystem::path Cache;

    /// The user's XDG data and cache folders.
    static DataFolders OfUser();
    /// Everything in one folder.
    static DataFolders Within(const std::filesystem::path& folder);
};

}  // namespace tavik
