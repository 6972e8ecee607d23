/*
 * Loads zlib at run time through LoadOnce and Library and checks both the functions found and the
 * messages for what is missing. Each struct names a file and the functions wanted from it, and its
 * Find hands them to FindAll. The structs differ only in what is absent: nothing, one function, or
 * the whole library.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/Log.h"
#include "platform/Library.h"

namespace tavik {
namespace {

constexpr const char* kZlib = "libz.so.1";

struct Zlib {
    static constexpr const char* kFile = kZlib;
    Function<decltype(&zlibVersion)> Version{"zlibVersion"};
    Function<decltype(&crc32)> Crc{"crc32"};

    bool Find(const Library& library) { return library.FindAll(Version, Crc); }
};

struct ZlibWithAMissingFunction {
    static constexpr const char* kFile = kZlib;
    Function<decltype(&zlibVersion)> Version{"zlibVersion"};
    Function<decltype(&zlibVersion)> Missing{"tavikNoSuchFunction"};

    bool Find(const Library& library) { return library.FindAll(Version, Missing); }
};

struct MissingLibrary {
    static constexpr const char* kFile = "libtavik-no-such-library.so.0";
    Function<decltype(&zlibVersion)> Version{"zlibVersion"};

    bool Find(const Library& library) { return library.FindAll(Version); }
};

TEST(Library, FindsTheFunctionsOfAKnownLibraryOnceAndReportsWhatIsMissing) {
    const log::Capture log;
    const Zlib* zlib = LoadOnce<Zlib>();
    ASSERT_TRUE(zlib);
    // The header's version meets that of the library loaded, so both must come from the same zlib
    // release.
    EXPECT_STREQ(zlib->Version(), ZLIB_VERSION);
    const std::string_view check = "123456789";
    // 0xCBF43926 is the well-known CRC-32 check value of these nine digits.
    EXPECT_EQ(zlib->Crc(0, reinterpret_cast<const Bytef*>(check.data()), check.size()), 0xCBF43926);
    EXPECT_EQ(LoadOnce<Zlib>(), zlib);
    // Checked before the failing cases, because their messages go into this same capture.
    EXPECT_EQ(log.Text(), "");

    EXPECT_FALSE(LoadOnce<ZlibWithAMissingFunction>());
    EXPECT_TRUE(log.Contains("The library libz.so.1 has no function tavikNoSuchFunction")) << log.Text();
    EXPECT_FALSE(LoadOnce<MissingLibrary>());
    EXPECT_TRUE(log.Contains("The library libtavik-no-such-library.so.0 cannot be opened")) << log.Text();

    // Once found missing, they are not looked for again.
    const log::Capture later;
    EXPECT_FALSE(LoadOnce<ZlibWithAMissingFunction>());
    EXPECT_FALSE(LoadOnce<MissingLibrary>());
    EXPECT_EQ(later.Text(), "");

    const Library missing(MissingLibrary::kFile);
    EXPECT_FALSE(missing.IsOpen());
    // Starts as null so that the last check shows a failed Find leaves no address behind.
    decltype(&zlibVersion) version = nullptr;
    EXPECT_FALSE(missing.Find(version, "zlibVersion"));
    EXPECT_FALSE(version);
}

}  // namespace
}  // namespace tavik
