#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "support/TemporaryFolder.h"

namespace tavik {

/// Makes the processes started while it lives, such as the children of death tests, find the library `file` damaged.
/// The loader takes its search path only when a process starts, so a library opened later can be made to fail only
/// in a new process. A child goes through its test again up to its own case, and makes its temporary folders in here.
class DamagedLibrary {
public:
    explicit DamagedLibrary(std::string_view file) {
        std::ofstream(_folder / file) << "damaged";
        setenv("LD_LIBRARY_PATH", _folder.Path().c_str(), true);
        setenv("TMPDIR", _folder.Path().c_str(), true);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~DamagedLibrary() {
        unsetenv("LD_LIBRARY_PATH");
        unsetenv("TMPDIR");
    }
    DamagedLibrary(const DamagedLibrary&) = delete;
    DamagedLibrary& operator=(const DamagedLibrary&) = delete;

private:
    TemporaryFolder _folder;
};

}  // namespace tavik
