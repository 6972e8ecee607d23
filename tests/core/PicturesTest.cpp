/*
 * Checks how pictures are downloaded, fitted, highlighted, photographed and blurred, and how the
 * usable screen is measured. In the loading tests a SpriteNormalizer is the view that receives a
 * picture, ImagesLoader fetches it, and the game's Server supplies the answers and records the
 * requests. Loads wait in a queue that moves on while game.Run passes time, so what is checked
 * straight after LoadImg differs from what is checked after a run. The screen test at the end
 * needs only an Application and a screen size.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameSettings.h"
#include "core/device/QualityManager.h"
#include "core/ui/pictures/HiResScreenShots.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteHighlight.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/BlurImage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shape.h"
#include "platform/graphics/Picture.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

constexpr Vec2 kPhoto{20, 10};

class PicturesTest : public testing::Test {
protected:
    // The body runs after all members are initialised, so png is ready here although it is
    // declared after game.
    PicturesTest() { game.Server->Answer("/photo.png", png); }

    static SpriteNormalizer& NewView() { return SpriteNormalizer::For(App().Root().AddChild().Add<Image>()); }
    // Counts requests that reached the server, so a picture served from memory does not raise the
    // number.
    std::size_t Downloads() const { return game.Server->RequestsTo(".png").size(); }

    TestGame game;
    const std::string png = Picture(20, 10, kWhite).EncodePng();
    // Has to stay below game, because members are initialised in order of declaration and the
    // loader belongs to the running game.
    ImagesLoader& loader = *ImagesLoader::Instance();
};

TEST_F(PicturesTest, LoadsOneAtATimeAndGoesOnAfterEveryKindOfFailure) {
    game.Server->Answer("/broken.png", "not a picture");
    SpriteNormalizer &lost = NewView(), &broken = NewView(), &gone = NewView(), &good = NewView();
    loader.LoadImg("https://elsewhere.test/lost.png", lost, false, true);
    loader.LoadImg("/broken.png", broken);
    loader.LoadImg("/gone.png", gone);
    loader.LoadImg("/photo.png", good);
    gone.Owner().Destroy();
    // Four loads are waiting but one request is out, so they run one after another.
    EXPECT_EQ(Downloads(), 1u);

    game.Run(0.2);
    EXPECT_EQ(lost.CurrentSprite(), loader.TransparentDefaultTexture);
    EXPECT_EQ(broken.CurrentSprite(), loader.DefaultTexture);
    EXPECT_EQ(good.CurrentSprite().Size(), kPhoto);
    // Four loads make three requests: the one whose view was destroyed while it waited is skipped,
    // and the queue still reaches the good picture behind it.
    ASSERT_EQ(Downloads(), 3u);
    EXPECT_EQ(game.Server->RequestsTo("/photo.png").at(0).Url, Managers::Settings().Host() + "/photo.png");

    loader.LoadImg("/photo.png", lost);
    EXPECT_EQ(Downloads(), 3u);
    // The third argument forces a new download of a picture that the call before took from memory.
    loader.LoadImg("/photo.png", lost, true);
    EXPECT_EQ(Downloads(), 4u);
}

TEST_F(PicturesTest, ALatePictureDoesNotLandInAViewThatNowHasNone) {
    SpriteNormalizer& cell = NewView();
    loader.LoadImg("/photo.png", cell);
    // The text "null" counts as having no picture. The first download is still under way, and its
    // result must not replace the default when it arrives.
    loader.LoadImg("null", cell);
    game.Run(0.2);
    EXPECT_EQ(cell.CurrentSprite(), loader.DefaultTexture);
}

TEST_F(PicturesTest, AnAddressNeverReachesAFileOnTheDevice) {
    const std::string file = game.Folder.Path() / "secret.png";
    std::ofstream(file) << png;
    SpriteNormalizer& view = NewView();
    for (const std::string& url : {file, "file://" + file + "#http://", "jar:file://" + file + "?https://"}) {
        loader.LoadImg(url, view);
        game.Run(0.1);
        EXPECT_EQ(view.CurrentSprite(), loader.DefaultTexture) << url;
    }
    for (const HttpRequest& request : game.Server->Requests)
        EXPECT_TRUE(request.Url.starts_with("http")) << request.Url;

    // A file on the device has its own entry point, and the sprite is there without a run in
    // between.
    loader.LoadDeviceImg(file, view);
    EXPECT_EQ(view.CurrentSprite().Size(), kPhoto);
}

TEST_F(PicturesTest, ASpriteIsFittedToItsBox) {
    using enum SpriteNormalizer::TypeOfNormalize;
    SpriteNormalizer& view = NewView();
    view.BoundingBox = App().Root().AddChild().SetSize({100, 100});
    // The picture is 20x10 and the box 100x100. Matching the width scales by 5 to 100x50, matching
    // the height by 10 to 200x100. inscribe takes the smaller factor and fill the larger.
    for (const auto& [mode, size] :
         {std::pair{width, Vec2{100, 50}}, {inscribe, {100, 50}}, {height, {200, 100}}, {fill, {200, 100}}}) {
        view.typeOfNormalize = mode;
        view.Normalize(Sprite(Picture(20, 10)));
        EXPECT_EQ(view.Owner().Size(), size);
    }
    // An empty sprite switches the whole node off, so no old picture stays visible.
    view.Normalize({});
    EXPECT_FALSE(view.Owner().IsActive());
}

TEST_F(PicturesTest, AHighlightFadesBothWaysAndThenSwitchesItselfOff) {
    auto& highlight = App().Root().AddChild().Add<SpriteHighlight>();
    highlight.Sprite = highlight.Owner().Add<Shape>(kClear);
    highlight.SetActive(true);
    game.Run(0.15);
    EXPECT_FLOAT_EQ(highlight.Sprite->Alpha(), 0.4f);
    highlight.SetActive(false);
    game.Run(0.1);
    // The shape has to stay enabled until it has faded out. That takes more than 0.1 s and at most
    // 0.2 s from an alpha of 0.4.
    EXPECT_TRUE(highlight.Sprite->IsEnabled());
    game.Run(0.1);
    EXPECT_FALSE(highlight.Sprite->IsEnabled());
}

TEST_F(PicturesTest, AScreenshotShowsItsTargetsAndReportsAFailure) {
    Screen::Current().SetSize({2436, 1125});
    Node& sheet = App().Root().AddChild().SetActive(false).Add<Canvas>().Owner();
    sheet.Add<Shape>(kWhite);
    auto& camera = App().Root().AddChild().Add<HiResScreenShots>();
    // The sheet is inactive before and after the shot, so the white pixel checked below proves
    // that it was shown just while the picture was taken.
    camera.targetObjects = {sheet};
    std::vector<bool> results;
    camera.Saved.Subscribe(camera, [&results](bool saved) { results.push_back(saved); });

    for (const bool full : {false, true}) {
        game.Device->IsGalleryFull = full;
        camera.TakeHiResShot("score.png");
        game.Run(0.05);
    }
    EXPECT_EQ(results, (std::vector{true, false}));
    EXPECT_FALSE(sheet.IsActive());
    const Picture saved = Picture::Decode(game.Device->SavedPictures.at(0).Png).value();
    // The picture is 1125 wide and keeps the screen's proportions: 1125 * 1125 / 2436 is 519.6,
    // rounded to 520.
    EXPECT_EQ(saved.Size(), (Vec2{1125, 520}));
    EXPECT_EQ(saved.At(500, 200), kWhite);
}

TEST_F(PicturesTest, TheBackdropStaysThroughAChangeOfQuality) {
    BlurHelper& helper = BuildBlurBackdrop(App().Root());
    helper.SetBlurred(true);
    game.Run(0.05);
    EXPECT_EQ(helper.BlurGO->Strength(), 4);
    EXPECT_EQ(helper.BlurGO->Alpha(), 1);

    // SetBlurred is not called again: the helper itself must swap the blur for the
    // half-transparent blackout while it is on.
    Managers::Quality().QualityChanged.Raise(1);
    game.Run(0.05);
    EXPECT_FALSE(helper.BlurGO->IsActiveAndEnabled());
    EXPECT_TRUE(helper.BlackoutImage->IsActiveAndEnabled());
    EXPECT_EQ(helper.BlackoutImage->Alpha(), 0.5f);
}

TEST(CameraScalerTest, TheUsableScreenGrowsOneWayOrTheOther) {
    const Application app;
    // The scale is the smaller of 2436 / 1138 and 1125 / 640, which is 1.758. The safe width is
    // 2172 / 1.758 = 1235.6. The safe area's centre lies at 264 + 1086 = 1350, 132 pixels right of
    // the screen's, which gives 75.1.
    Screen::Current().SetSize({2436, 1125}, {264, 63, 2172, 1062});
    EXPECT_NEAR(CameraScaler::SafeWidhtExpand640(), 1235.6f, 0.1f);
    EXPECT_EQ(CameraScaler::SafeHeightExpand640(), 640);
    EXPECT_NEAR(CameraScaler::SafeCenter(), 75.1f, 0.1f);

    // On this squarer screen the width decides: 2048 / 1138 is 1.8, so the width stays 1138 and
    // the height grows to 1536 / 1.8 = 853.5, or 1.334 times 640.
    Screen::Current().SetSize({2048, 1536});
    EXPECT_EQ(CameraScaler::SafeWidhtExpand640(), 1138);
    EXPECT_NEAR(CameraScaler::SafeHeightExpand640(), 853.5f, 0.1f);
    EXPECT_NEAR(CameraScaler::HeightExpandScale(), 1.334f, 0.001f);
}

}  // namespace
}  // namespace tavik
