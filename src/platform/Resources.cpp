/*
 * Maps a resource name to at most two paths under the folder above the program's own. Find stops
 * at the first one that exists, so a hand-made file hides a generated one of the same name, while
 * List merges the names from both.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace tavik {
namespace {

namespace fs = std::filesystem;

/// The places where `name` may be, in the order they are searched.
std::vector<fs::path> PlacesOf(std::string_view name) {
    const fs::path relative(name);
    // Joining an absolute path would drop the folder before it. Parts are compared whole, so
    // "a..b" passes and "a/../b" does not.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    std::error_code ignored;
    // The program /opt/game/bin/tavik gives /opt/game.
    static const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    return {home / "resources" / relative, home / "generated" / relative};
}

}  // namespace

std::string Resources::ProgramBuild() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Each step is skipped once one has failed, as a later success would clear the error.
    const std::uintmax_t bytes = error ? 0 : fs::file_size(program, error);
    const fs::file_time_type changed = error ? fs::file_time_type{} : fs::last_write_time(program, error);
    if (error) return {};
    return fmt::format("{} of {} bytes, changed at {}", program.string(), bytes, changed.time_since_epoch().count());
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    std::error_code ignored;
    for (const fs::path& place : PlacesOf(name)) {
        if (fs::exists(place, ignored)) return place;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view name) {
    const auto path = Find(name);
    return path ? ReadWholeFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& place : PlacesOf(folder)) {
        // With an error code given, a missing folder yields no entries instead of throwing.
        for (const auto& entry : fs::directory_iterator(place, ignored)) {
            if (entry.is_regular_file(ignored)) names.insert(fs::path(folder) / entry.path().filename());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace tavik
