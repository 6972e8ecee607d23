#include <gtest/gtest.h>
#include <zlib.h>

#include "base/Log.h"
#include "platform/Library.h"

namespace tavik {
namespace {

constexpr const char* kZlib = "libz.so.1";

struct Zlib {
    static constexpr const char* kFile = kZlib;
    decltype(&zlibVersion) Version = nullptr;
    decltype(&crc32) Crc = nullptr;

    bool Find(const Library& library) { return library.Find(Version, "zlibVersion") && library.Find(Crc, "crc32"); }
};

struct ZlibWithAMissingFunction {
    static constexpr const char* kFile = kZlib;
    decltype(&zlibVersion) Version = nullptr;
    decltype(&zlibVersion) Missing = nullptr;

    bool Find(const Library& library) {
        return library.Find(Version, "zlibVersion") && library.Find(Missing, "tavikNoSuchFunction");
    }
};

struct MissingLibrary {
    static constexpr const char* kFile = "libtavik-no-such-library.so.0";
    decltype(&zlibVersion) Version = nullptr;

    bool Find(const Library& library) { return library.Find(Version, "zlibVersion"); }
};

TEST(Library, FindsTheFunctionsOfAKnownLibraryOnceAndReportsWhatIsMissing) {
    const log::Capture log;
    const Zlib* zlib = LoadOnce<Zlib>();
    ASSERT_TRUE(zlib);
    EXPECT_STREQ(zlib->Version(), ZLIB_VERSION);
    const std::string_view check = "123456789";
    EXPECT_EQ(zlib->Crc(0, reinterpret_cast<const Bytef*>(check.data()), check.size()), 0xCBF43926);
    EXPECT_EQ(LoadOnce<Zlib>(), zlib);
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
    decltype(&zlibVersion) version = nullptr;
    EXPECT_FALSE(missing.Find(version, "zlibVersion"));
    EXPECT_FALSE(version);
}

}  // namespace
}  // namespace tavik
