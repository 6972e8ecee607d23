/*
 * Gives a test a uniquely named folder under the system's temporary directory and deletes it with
 * its contents at the end of the scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/Log.h"

namespace tavik {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the X's in place, so the string must be writable and
        // holds the real path afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "tavik-XXXXXX";
        if (!mkdtemp(pattern.data())) log::Fatal("cannot make a temporary folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing a filesystem error out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace tavik
