#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>

#include "platform/graphics/Artwork.h"
#include "platform/graphics/DrawingCache.h"
#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

/// Top half red, the lower right quarter blue.
constexpr std::string_view kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
    <rect width="200" height="50" fill="#F00"/><rect x="100" y="50" width="100" height="50" fill="#00F"/></svg>)";
constexpr std::uint32_t kRedPixel = 0xFFFF0000, kGreenPixel = 0xFF00FF00;

struct DrawingCacheTest : testing::Test {
    DrawingCacheTest() { ReplaceFile(drawing, kHalves); }

    /// Drawn at that size, inside a margin of one pixel, through the cache or without one.
    Picture Draw(int width, int height, const DrawingCache* through) const {
        const std::unique_ptr<Artwork> artwork = Artwork::FromFile(drawing, through);
        return artwork ? artwork->Render(width, height, 1) : Picture();
    }
    Picture Draw(int width, int height) const { return Draw(width, height, &cache); }
    std::set<fs::path> Kept() const {
        std::set<fs::path> files;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(cacheFolder, ignored)) files.insert(entry.path());
        return files;
    }
    /// The one file that drawing at that size added to the cache.
    fs::path KeptBy(int width, int height, const DrawingCache& through) {
        const std::set<fs::path> before = Kept();
        Draw(width, height, &through);
        std::vector<fs::path> added;
        std::ranges::set_difference(Kept(), before, std::back_inserter(added));
        EXPECT_EQ(added.size(), 1u) << width << "x" << height;
        return added.empty() ? fs::path() : added.front();
    }

    log::Capture logged;
    TemporaryFolder folder;
    fs::path drawing = folder / "art/halves.svg", cacheFolder = folder / "cache/drawings";
    DrawingCache cache{cacheFolder};
};

TEST_F(DrawingCacheTest, ADrawingIsDrawnOnceAndThenReadBackPixelForPixel) {
    // Large enough to be drawn in bands, by several threads at once.
    const Picture drawn = Draw(1100, 550, nullptr);
    ASSERT_EQ(drawn.At(900, 100), Color::Hex(kRedPixel));
    std::vector<std::future<Picture>> draws;
    for (int draw = 0; draw < 4; ++draw)
        draws.push_back(std::async(std::launch::async, [this] { return Draw(1100, 550); }));
    for (auto& draw : draws) EXPECT_EQ(draw.get(), drawn);
    const std::set<fs::path> kept = Kept();
    ASSERT_EQ(kept.size(), 1u) << "one file, and no draft left";
    EXPECT_EQ(Draw(1100, 550), drawn);

    // What comes back is what the file holds, not drawn again: its last pixel, in the margin, read as green.
    const fs::path file = *kept.begin();
    std::string bytes = ReadWholeFile(file).value();
    bytes.replace(bytes.size() - 4, 4, std::string_view(reinterpret_cast<const char*>(&kGreenPixel), 4));
    ReplaceFile(file, bytes);
    EXPECT_EQ(Draw(1100, 550).Pixels().back(), kGreenPixel);
    EXPECT_EQ(logged.Text(), "");

    // Where nothing can be kept the drawing is still drawn.
    ReplaceFile(folder / "file", "");
    const DrawingCache unusable(folder / "file");
    EXPECT_EQ(Draw(1100, 550, &unusable), drawn);
    EXPECT_TRUE(logged.Contains("Could not write")) << logged.Text();
}

TEST_F(DrawingCacheTest, ADrawingIsDrawnAgainWhenItsFileOrItsSizeChanges) {
    ASSERT_EQ(Draw(200, 100).At(150, 20), Color::Hex(kRedPixel));
    // The same length, and most likely the same time of change.
    std::string green(kHalves);
    green.replace(green.find("#F00"), 4, "#0F0");
    ReplaceFile(drawing, green);
    EXPECT_EQ(Draw(200, 100).At(150, 20), Color::Hex(kGreenPixel));
    ReplaceFile(drawing, green.substr(0, green.size() - 6) + R"(<rect width="10" height="10" fill="#00F"/></svg>)");
    EXPECT_EQ(Draw(200, 100).At(5, 5), Color::Hex(0xFF0000FF));

    const Picture wider = Draw(300, 100);
    EXPECT_EQ(wider, Draw(300, 100, nullptr));
    EXPECT_EQ(Kept().size(), 4u);
}

TEST_F(DrawingCacheTest, ADamagedFileIsRemovedWithOneLineAndTheDrawingDrawnAgain) {
    const Picture drawn = Draw(200, 100, nullptr);
    const fs::path file = KeptBy(200, 100, cache);
    const std::string whole = ReadWholeFile(file).value();
    std::string otherMagic = whole;
    otherMagic[0] ^= 1;
    std::string otherSize = whole;
    otherSize[8] ^= 1;
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 10), whole.substr(0, whole.size() / 2), whole + "x", otherMagic, otherSize}) {
        ReplaceFile(file, damaged);
        const log::Capture damage;
        EXPECT_EQ(Draw(200, 100), drawn) << damaged.size();
        EXPECT_EQ(std::ranges::count(damage.Text(), '\n'), 1) << damage.Text();
        EXPECT_TRUE(damage.Contains("is damaged")) << damage.Text();
        EXPECT_EQ(ReadWholeFile(file), whole) << "kept again as drawn";
    }
}

TEST_F(DrawingCacheTest, BeyondItsBoundTheLeastRecentlyUsedFilesGo) {
    // Room for two pictures of 50x50 and their headers, not three.
    const DrawingCache small(cacheFolder, 2 * 52 * 52 * 4 + 1000);
    const fs::path first = KeptBy(50, 50, small), second = KeptBy(49, 49, small);
    ASSERT_FALSE(first.empty() || second.empty() || first == second);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(first, now - std::chrono::hours(2));
    fs::last_write_time(second, now - std::chrono::hours(1));
    Draw(50, 50, &small);  // found, which makes the first the most recently used
    const fs::path third = KeptBy(48, 48, small);
    EXPECT_EQ(Kept(), (std::set<fs::path>{first, third}));
}

}  // namespace
}  // namespace tavik
