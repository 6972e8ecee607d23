#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace tavik {

/// The files packaged with the game: the hand-made ones first, then those made by the build. Both folders lie beside
/// the program's own. A name that would lead out of them finds nothing.
class Resources {
public:
    /// A file or a folder.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    /// The names ("locale/store.json") of the files in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// What tells this build of the program from another: the size of its file and when that last changed. Empty
    /// where the file cannot be found.
    static std::string ProgramBuild();
};

}  // namespace tavik
