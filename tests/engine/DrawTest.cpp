/*
 * Draws small scenes and checks their pixels, then follows drawings from file to texture. The
 * fixture builds nodes under a fresh application, steps it so that new components take effect, and
 * captures a picture whose pixels are looked up by their offset from the centre. The raster tests
 * ask a sprite for pixels at a size and compare texture pointers: strong pointers show what is
 * reused, weak ones what has been let go. Work done on other threads is polled with a limit on the
 * number of tries. The last tests need no application and work on windows, artwork and encoded
 * pictures directly.
 */
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/BlurImage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/CardMesh.h"
#include "engine/draw/DisableCull.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Shape.h"
#include "engine/draw/Sprite.h"
#include "platform/Resources.h"
#include "platform/graphics/Artwork.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/DrawingCache.h"
#include "platform/graphics/Window.h"
#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace tavik {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A screen on which a pixel is a world unit.
class DrawTest : public testing::Test {
protected:
    // The screen is reached through a static call and some tests resize it, so the size is set
    // again for every test.
    DrawTest() { Screen::Current().SetSize(Screen::kTableUnits); }

    // The position is relative to the parent and marks the middle of the box: the usual 100 by 100
    // box at x = 60 covers 10 to 110. The sample points in the tests are worked out from this.
    static Node& Box(Node& parent, Vec3 position, Vec2 size = {100, 100}) {
        return parent.AddChild().SetSize(size).SetLocalPosition(position);
    }
    Node& NewCanvas(int order) { return app.Root().AddChild().Add<Canvas>(order, Canvas::kTableUnits).Owner(); }

    // The step has to come first, because components that were just added are woken by it. The
    // picture is a copy of that moment, so later changes need another call.
    void Shoot() {
        app.StepFor(0.02);
        shot = Display::Capture();
    }
    // Takes x to the right and y upwards from the middle of the picture. Rows count downwards,
    // hence the minus sign. The tolerance is a distance over red, green and blue together, while
    // alpha must be exactly 1, so a see-through pixel fails whatever its colour.
    testing::AssertionResult Shows(int x, int y, Color expected, float tolerance = 0.02f) const {
        const Color seen = shot.At(shot.Width() / 2 + x, shot.Height() / 2 - y);
        const Vec3 error{seen.r - expected.r, seen.g - expected.g, seen.b - expected.b};
        if (seen.a == 1 && error.Length() <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "saw " << seen.r << ' ' << seen.g << ' ' << seen.b << ' ' << seen.a;
    }

    Application app;
    Picture shot;
};

TEST_F(DrawTest, TheWorldIsSortedByDepthBetweenTheCanvases) {
    Box(NewCanvas(0), {60, 0}).Add<Shape>(kWhite);
    Box(app.Root(), {0, 0, -5}).Add<Shape>(kRed);
    Box(app.Root(), {-60, 0, 5}).Add<Shape>(kGreen);
    // The shape sits on the canvas node itself and so fills the whole canvas. That is why blue is
    // looked for at the upper left corner, far from the boxes.
    NewCanvas(-1).Add<Shape>(kBlue);
    Shoot();
    // At 30 the white box (10 to 110) and the red one (-50 to 50) overlap, and canvas 0 wins over
    // the world. At -30 red overlaps green (-110 to -10), and the lower z is in front. Canvas -1
    // lies behind them both.
    EXPECT_TRUE(Shows(30, 0, kWhite));
    EXPECT_TRUE(Shows(-30, 0, kRed));
    EXPECT_TRUE(Shows(-80, 0, kGreen));
    EXPECT_TRUE(Shows(-569, 320, kBlue));
}

TEST_F(DrawTest, MasksFillsAndGroupsCutAndFade) {
    Node& canvas = NewCanvas(0);
    Node& round = Box(canvas, {-200, 0}).Add<Mask>(kRound).Owner();
    // Larger than its mask on purpose: unmasked it would reach from -350 to -50, so black at -140
    // can only come from the cut.
    Box(round, {}, {300, 300}).Add<Image>(Sprite(Picture(4, 4, kRed)));
    Box(canvas, {}).Add<Shape>(kGreen).SetFillMethod(FillMethod::Radial).SetFillAmount(0.7f);
    Node& faded = Box(canvas, {200, 0}).Add<CanvasGroup>().SetAlpha(0.5f).Owner();
    Box(faded, {}).Add<Shape>(kWhite).SetFillAmount(0.25f);
    Shoot();
    // The round mask has a radius of 50 around -200. The first point is 45 from its centre, the
    // second about 64 because it is off in both directions, and the third 60.
    EXPECT_TRUE(Shows(-155, 0, kRed));
    EXPECT_TRUE(Shows(-155, 45, kBlack));
    EXPECT_TRUE(Shows(-140, 0, kBlack));
    // A fill of 0.7 is 252 degrees. Clockwise from the top these points lie at 45, 135 and 225
    // degrees, inside the fill, while the point on the left below lies at 270, outside it.
    for (const auto& [x, y] : {std::pair{20, 20}, {20, -20}, {-20, -20}}) EXPECT_TRUE(Shows(x, y, kGreen));
    EXPECT_TRUE(Shows(-20, 0, kBlack));
    // A quarter of the box from 150 to 250 ends at 175, so 170 is filled and 180 is not. White at
    // the group's alpha of a half over black gives the grey, which shows that the group fades its
    // children.
    EXPECT_TRUE(Shows(170, 0, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows(180, 0, kBlack));
}

TEST_F(DrawTest, WhatIsOutOfViewIsCulledUnlessCullingIsDisabled) {
    // Steps before painting so that a component added or switched since the last call has taken
    // effect. No batches means that nothing at all was left to draw.
    const auto isDrawn = [this] {
        app.StepFor(0.02);
        return !Painter::PaintFrame(app.Root(), Screen::kTableUnits).Batches.empty();
    };
    Box(app.Root(), {5000, 0}).Add<Shape>(kRed);
    EXPECT_FALSE(isDrawn());
    // Put on a node of its own, not on the box, so its effect has to reach beyond its own node.
    auto& disabler = app.Root().AddChild().Add<DisableCull>();
    EXPECT_TRUE(isDrawn());
    disabler.SetEnabled(false);
    EXPECT_FALSE(isDrawn());
}

TEST_F(DrawTest, SkewMovesTheTopEdgeOnly) {
    Box(NewCanvas(0), {}).Add<SkewedImage>(Sprite(Picture(100, 100, kRed))).SetSkewX(45);
    Shoot();
    // At 45 degrees a row moves right by its height above the bottom edge. At y = -45 that is 5,
    // giving -45 to 55; at y = 45 it is 95, giving 45 to 145. Hence 135 is red and 35 is black up
    // there.
    EXPECT_TRUE(Shows(-40, -45, kRed));
    EXPECT_TRUE(Shows(135, 45, kRed));
    EXPECT_TRUE(Shows(35, 45, kBlack));
}

TEST_F(DrawTest, ACardShowsTheSideThatIsTurnedToTheViewerAndBothWhenCurled) {
    const auto addCard = [this](float x, float turn) -> Node& {
        auto& card = Box(app.Root(), {x, 0}, {180, 265}).SetLocalEulerAngles({0, turn, 0}).Add<CardMesh>();
        card.SetBack(Sprite(Picture(180, 265, kRed)));
        // Cropping past the edge of a picture adds clear pixels, so the left half of the face is
        // green and the right half is empty. This tells a mirrored face from one that reads the
        // right way round.
        card.SetFace(Sprite(Picture(90, 265, kGreen).Cropped(0, 0, 180, 265)));
        return card.Owner();
    };
    addCard(-300, 0);
    addCard(0, 180);
    // The upper half rolls right over, towards the viewer.
    addCard(300, 0).Add<MeshBend>().SetAxisRotation({0, 0, 90}).SetLimits({{0, 50}}).SetAngle(-180 * 265 / 50);
    Shoot();
    // Unturned, a card shows its back. Turned by 180 degrees it shows its face with the green half
    // still on the left, and its empty half shows black rather than the red of the back.
    EXPECT_TRUE(Shows(-300, 0, kRed));
    EXPECT_TRUE(Shows(-45, 0, kGreen));
    EXPECT_TRUE(Shows(45, 0, kBlack));
    // The angle is spread over the height of 265, and the limits let 50 of it bend: 954 * 50 / 265
    // = 180 degrees. The other 82.5 of the upper half then hangs down in front to about y = -82,
    // so its face shows at -40, the back at -110, and nothing is left at 60. Seen from the back,
    // the green half of the face is on the right, hence x = 345.
    EXPECT_TRUE(Shows(345, -40, kGreen));
    EXPECT_TRUE(Shows(345, -110, kRed));
    EXPECT_TRUE(Shows(345, 60, kBlack));
}

TEST_F(DrawTest, BlurSoftensOnlyWhatIsBehindIt) {
    Node& canvas = NewCanvas(0);
    Box(canvas, {-200, 0}, {400, 400}).Add<Shape>(kWhite);
    // Siblings are painted in the order in which they were added. The blur covers the whole
    // canvas, yet it reaches the white box before it and not the red one after it.
    canvas.AddChild().Stretch().Add<BlurImage>().SetStrength(4);
    Box(canvas, {300, 0}).Add<Shape>(kRed);
    Shoot();
    // The white box ends at x = 0, so a blurred edge is about half grey there, with a wide
    // tolerance because the exact value depends on the blur. The middle of the box stays white,
    // and red is still pure one unit inside its edge at 250.
    EXPECT_TRUE(Shows(0, 0, {0.5f, 0.5f, 0.5f}, 0.25f));
    EXPECT_TRUE(Shows(-200, 0, kWhite));
    EXPECT_TRUE(Shows(251, 0, kRed));
}

TEST_F(DrawTest, LettingGoOfTheLastFrameAtRestChangesNoPictureDrawnAfter) {
    // Stops the test when no window can be opened, since everything after it goes through the
    // pointer.
    const std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    Node& canvas = NewCanvas(0);
    Box(canvas, {-200, 0}, {400, 400}).Add<Shape>(kWhite);
    // A blur needs what has been drawn behind it, so this scene depends on more than its own
    // shapes when it is drawn again.
    canvas.AddChild().Stretch().Add<BlurImage>().SetStrength(4);
    Box(canvas, {300, 0}).Add<Shape>(kRed);
    app.StepFor(0.02);
    const Vec2 size = Screen::Current().Size();
    const Picture before = window->Render(Painter::PaintFrame(app.Root(), size));
    window->Present(Painter::PaintFrame(app.Root(), size));
    // The second round lets go when there is nothing left to let go of, which must do no harm
    // either.
    for (int rest = 0; rest < 2; ++rest) window->LetGoOfLastFrame();
    EXPECT_TRUE(window->Render(Painter::PaintFrame(app.Root(), size)) == before);
}

TEST_F(DrawTest, WhatAFrameShowedIsReadBackWithItsLetterbox) {
    const std::unique_ptr<Window> window = Window::OpenHidden();
    ASSERT_TRUE(window);
    window->SetShapes(2, 2);  // a band across the middle of the square window
    Box(NewCanvas(0), {-200, 0}, {400, 400}).Add<Shape>(kWhite);
    Box(NewCanvas(1), {300, 0}).Add<Shape>(kRed);
    app.StepFor(0.02);
    // Painted for the size of the picture within the window, not of the whole window: 16 by 8 at a
    // shape of 2 to 1.
    const DrawList list = Painter::PaintFrame(app.Root(), window->PictureSize());

    Picture shown;
    window->Present(list, &shown);
    ASSERT_EQ(shown.Size(), (Vec2{16, 16}));
    // The picture takes rows 4 to 11 of the 16, which leaves four black rows above and four below.
    // Cutting those rows out must give exactly what rendering the same list gives.
    EXPECT_EQ(shown.At(8, 0), kBlack);
    EXPECT_EQ(shown.At(8, 15), kBlack);
    EXPECT_TRUE(shown.Cropped(0, 4, 16, 8) == window->Render(list));
}

TEST_F(DrawTest, AFrameIsDrawnOnlyAfterAChange) {
    auto& label = Box(NewCanvas(0), {}).Add<Label>("one");
    app.StepFor(0.1);
    // Taking the request also clears it, so what follows tells only of changes made from here on.
    app.TakeNeedsDrawing();
    // Both setters are given the values that the label already has, which must not count as a
    // change. A different text asks for a drawing at once, without a step in between.
    label.SetText("one").SetAlpha(1);
    app.StepFor(0.1);
    EXPECT_FALSE(app.TakeNeedsDrawing());
    label.SetText("two");
    EXPECT_TRUE(app.TakeNeedsDrawing());
}

TEST_F(DrawTest, ALabelWrapsThenShrinksThenIsCutOff) {
    auto& label = Box(app.Root(), {}, {200, 64}).Add<Label>("Take the trick with a trump");
    // At the full size of 24 the text needs two lines, about 60 high, and fits the box of 64. The
    // longer text below has to shrink first, and 500 letters without a space are too much at any
    // size the label will use.
    EXPECT_EQ(label.FittedFontSize(), 24);
    EXPECT_NEAR(label.TextRect().height, 60, 1);

    label.SetText("კოზირით აიღეთ ხელი და შეასრულეთ განაცხადი");
    EXPECT_LT(label.FittedFontSize(), 24);
    EXPECT_FALSE(label.IsCutOff());

    label.SetText(std::string(500, 'W'));
    EXPECT_TRUE(label.IsCutOff());
    EXPECT_LE(label.TextRect().width, 201);
    EXPECT_LE(label.TextRect().height, 64);

    label.SetText("Ход");
    // Positions count bytes of UTF-8, not letters. Each of these letters takes two bytes, so 4 is
    // the place before the third one, and a point in the middle of the caret there must lead back
    // to it.
    EXPECT_EQ(label.IndexAt(label.CaretRect(4).Center()), 4u);
}

TEST_F(DrawTest, MarkupIsReadOnlyWhereItIsAskedFor) {
    const std::string name = "<color=#FF0000>Eve<";
    auto& label = app.Root().AddChild().Add<Label>(name);
    EXPECT_EQ(label.Text(), name);
    // Escaping keeps the tag inside the name as text, while the bold tags around it are read and
    // vanish from the plain text.
    EXPECT_EQ(label.SetRichText("<b>" + Label::Escape(name) + "</b>").Text(), name);
    // The byte FF cannot occur in UTF-8 and becomes the replacement character, so the text that is
    // kept is valid.
    EXPECT_EQ(label.SetText("a\xFFz").Text(), "a\uFFFDz");

    // The eight digits are a colour and its alpha, 80 being 128 of 255. A colour with two digits
    // and a lone "<" stay as text, and a closing tag that nothing opened is dropped.
    const RichText text = RichText::Parse("1 <color=#E0202080>♥</color> <color=#12> <3</b>");
    EXPECT_EQ(text.Plain, "1 ♥ <color=#12> <3");
    ASSERT_EQ(text.Spans.size(), 1u);
    // Begin and End count bytes as well: the heart starts at 2 and, being three bytes long, ends
    // at 5.
    EXPECT_EQ(text.Plain.substr(text.Spans[0].Begin, text.Spans[0].End - text.Spans[0].Begin), "♥");
    EXPECT_EQ(text.Spans[0].Tint, Color::Hex(0xE02020, 128.0f / 255));
}

TEST_F(DrawTest, SpritesAreFoundByNameAndNeverOutsideTheirFolders) {
    EXPECT_TRUE(Sprite::Icon("menu"));
    EXPECT_FALSE(Sprite::Icon("no_such_icon"));
    EXPECT_EQ(Sprite::Flag("GEO").Name(), "GEO");
    // Names that climb upwards must give no sprite, just like names that are not there.
    EXPECT_FALSE(Sprite::Flag("../ge"));
    EXPECT_FALSE(Sprite::HasArt("../../../../../../../../usr/share/iso-flags-png-320x240/ge"));
}

TEST_F(DrawTest, PixelsPreparedAheadOrMadeAgainAreThoseMadeOnTheSpot) {
    const Sprite felt = Sprite::Art("tables/backdrop");
    felt.PrepareInBackground({420, 255});
    Sprite::Raster prepared = felt.Rasterize({420, 255}, 1);
    // Until the other thread is done the screen goes without, and is drawn again.
    for (int tries = 0; !prepared.Texture && tries < 1000; ++tries) {
        // A raster without a texture must also ask for another drawing, or the picture would stay
        // missing once it is ready. The loop gives up after about ten seconds.
        EXPECT_TRUE(app.TakeNeedsDrawing());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        prepared = felt.Rasterize({420, 255}, 1);
    }
    ASSERT_TRUE(prepared.Texture);
    const Picture pixels = prepared.Texture->Pixels();
    EXPECT_EQ(pixels.Size(), prepared.Texture->Size());
    // Gives up the pixels but not the texture, which has to make the very same ones when asked
    // again.
    prepared.Texture->LetGo();
    EXPECT_EQ(prepared.Texture->Pixels(), pixels);

    // What was prepared for another size is not taken for this one.
    felt.PrepareInBackground({100, 60});
    // Used without a check or a wait: a size that was not prepared is made on the spot. The width
    // exceeds 300 because of the clear margin around the picture.
    EXPECT_GT(felt.Rasterize({300, 180}, 1).Texture->Size().x, 300);
}

TEST_F(DrawTest, ACloseUpIsDrawnFromTheNearestSizeUntilItsPixelsAreReadyAndIsLetGoOfAfter) {
    const Sprite felt = Sprite::Art("tables/backdrop");
    const Vec2 resting{420, 255};
    const Sprite::Raster usual = felt.Rasterize(resting, 0.5f);
    ASSERT_TRUE(usual.Texture);

    felt.PrepareInBackground(resting, 1.1f);
    Sprite::Raster closeUp = felt.Rasterize(resting, 1.1f);
    // While the close-up is being made, the texture handed out is the usual one, so a different
    // pointer means that it is ready.
    for (int tries = 0; closeUp.Texture == usual.Texture && tries < 1000; ++tries) {
        EXPECT_TRUE(app.TakeNeedsDrawing()) << "drawn again once the close-up is ready";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        closeUp = felt.Rasterize(resting, 1.1f);
    }
    ASSERT_TRUE(closeUp.Texture);
    EXPECT_GT(closeUp.Texture->Size().x, usual.Texture->Size().x);

    // Drops the raster at 1.1 and spares the one at 0.5, which is why the next request gets the
    // very same texture back.
    felt.LetGoOfSharperThan(resting, 0.5f);
    EXPECT_EQ(felt.Rasterize(resting, 0.5f).Texture, usual.Texture);
    const std::weak_ptr<const TextureSource> letGo = closeUp.Texture;
    // The test's own share has to go first, for the weak pointer expires only when nobody holds
    // the texture.
    closeUp = {};
    EXPECT_TRUE(letGo.expired());
}

TEST_F(DrawTest, ALargePictureIsDrawnInSharedStepsWhileItsSizeChangesAndExactlyOnceItHoldsStill) {
    const Sprite felt = Sprite::Art("tables/backdrop");
    std::weak_ptr<const TextureSource> first = felt.Rasterize({1334, 810}, 1).Texture;
    // The size includes a margin of one pixel on every side: 1334 + 2 by 810 + 2. The raster it
    // came from is already gone, so the sprite itself must be holding the texture.
    EXPECT_EQ(first.lock()->Size(), Vec2(1336, 812)) << "a first size is exact";

    // A window being resized asks for a new size at every frame, which the steps serve from few rasters.
    std::set<const TextureSource*> steps;
    // Weak, so that the test does not keep alive what the sprite is expected to let go.
    std::weak_ptr<const TextureSource> step;
    for (int width = 1340; width <= 1400; width += 4) {
        Screen::Current().SetSize({width * 1.2f, width * 0.7f});
        app.Step(Application::kFrameSeconds);
        const Sprite::Raster raster = felt.Rasterize({float(width), width * 0.6f}, 1);
        // A step may be larger than asked for but not smaller, so the picture is never enlarged.
        // The loop asks for 16 widths, and at most two rasters may serve them.
        EXPECT_GE(raster.Texture->Size().x, width + 2);
        steps.insert(raster.Texture.get());
        step = raster.Texture;
    }
    EXPECT_LE(steps.size(), 2u);
    app.TakeNeedsDrawing();

    // Once the size has held still, the screen is drawn again, and the exact raster, made elsewhere, takes over.
    app.Step(0.2);
    // This is the size of the last frame in the loop. After one step of 0.2 it does not yet count
    // as settled; after the second the sprite asks for a drawing by itself.
    EXPECT_EQ(felt.Rasterize({1400, 840}, 1).Texture, step.lock()) << "too soon";
    app.TakeNeedsDrawing();
    app.Step(0.2);
    EXPECT_TRUE(app.TakeNeedsDrawing());
    Sprite::Raster exact = felt.Rasterize({1400, 840}, 1);
    for (int tries = 0; exact.Texture == step.lock() && tries < 1000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        exact = felt.Rasterize({1400, 840}, 1);
    }
    EXPECT_EQ(exact.Texture->Size(), Vec2(1402, 842));
    EXPECT_TRUE(step.expired()) << "the steps are let go";
    EXPECT_TRUE(first.expired()) << "and so is the size before them";
    app.TakeNeedsDrawing();
    app.Step(1);
    EXPECT_FALSE(app.TakeNeedsDrawing()) << "at rest nothing is drawn again";
    EXPECT_EQ(felt.Rasterize({1400, 840}, 1).Texture, exact.Texture);

    // A size that comes long after the last change is exact at once, and leaves the one before.
    EXPECT_EQ(felt.Rasterize({600, 364}, 1).Texture->Size(), Vec2(602, 366));
    // Going back to the earlier size finds its raster still there, so a single jump does not cost
    // the one before.
    EXPECT_EQ(felt.Rasterize({1400, 840}, 1).Texture, exact.Texture);
    // Unless a raster kept serves it as well as a step would, which it is drawn from until it settles.
    app.Step(1);
    // 1390 is so close below 1400 that the kept raster is used a little reduced, whereas 600 was
    // too far off for that.
    EXPECT_EQ(felt.Rasterize({1390, 834}, 1).Texture, exact.Texture);
}

TEST_F(DrawTest, ACanvasFollowsTheScreenWhenItChangesShape) {
    Node& menu = app.Root().AddChild().Add<Canvas>().Owner();
    Screen::Current().SetSize({1024, 740});
    // 1024 by 740 is narrower than the menu's own shape, so the width is held and the height
    // grows. 1127 by 520 is wider, so the height is held instead. The size is read without a step,
    // so it follows at once.
    EXPECT_EQ(menu.Size().x, Canvas::kMenuUnits.x);
    EXPECT_NEAR(menu.Size().y, Canvas::kMenuUnits.x * 740 / 1024, 0.5f);
    EXPECT_NEAR(menu.WorldRect().height, Screen::Current().WorldSize().y, 0.5f) << "it still covers the screen";
    Screen::Current().SetSize({1127, 520});
    EXPECT_EQ(menu.Size().y, Canvas::kMenuUnits.y);
    EXPECT_NEAR(menu.Size().x, Canvas::kMenuUnits.y * 1127 / 520, 0.5f);
}

TEST(WindowTest, ThePictureTakesTheWindowsShapeWithinTheRangeAndTheNearestOneBeyond) {
    // Each pair is the room in the window and the picture expected in it. The limits come out as 4
    // to 3 (800 by 600) and 13 to 6 (650 by 300); 520 * 13 / 6 is 1126.7, rounded to 1127. Shapes
    // in between fill the room.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1334, 750}, {1334, 750}}, {{1024, 740}, {1024, 740}}, {{1390, 520}, {1127, 520}},
        {{800, 800}, {800, 600}},   {{1000, 300}, {650, 300}},
    };
    for (const auto& [room, picture] : cases) {
        EXPECT_EQ(Window::PictureIn(room, Screen::kNarrowest, Screen::kWidest), picture) << room.x << "x" << room.y;
    }
}

TEST_F(DrawTest, ADrawingLetGoOfAtRestIsReadAgainForItsFirstDrawing) {
    const Sprite icon = Sprite::Art("brand/icon");
    // The sprite has been made but not drawn, so what was read for it goes here and its file must
    // be read once more.
    Sprite::LetGoOfUndrawn();
    const auto file = Resources::Find("art/brand/icon.svg");
    ASSERT_TRUE(file);
    const Picture fresh =
        Artwork::FromFile(*file)->Render(static_cast<int>(icon.Size().x), static_cast<int>(icon.Size().y));
    EXPECT_EQ(icon.ToPicture(), fresh);
    // Two blank pictures would be equal too, so this makes sure that something was drawn.
    EXPECT_NE(fresh, Picture(fresh.Width(), fresh.Height()));
}

TEST_F(DrawTest, APictureDrawnFromADrawingIsKeptInTheGamesCache) {
    const TemporaryFolder folder;
    app.Provide(std::make_shared<DrawingCache>(folder / "drawings"));
    const Picture drawn = Sprite::Art("brand/icon").ToPicture();
    EXPECT_NE(drawn, Picture(drawn.Width(), drawn.Height()));
    // A default directory iterator marks the end, so the distance is the number of entries. The
    // test does not create the folder; the cache does.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "drawings"), {}), 1);
}

TEST_F(DrawTest, PixelsPreparedOnDiskWaitThereUntilTheirFirstDrawing) {
    const TemporaryFolder folder;
    app.Provide(std::make_shared<DrawingCache>(folder / "drawings"));
    const Sprite icon = Sprite::Art("brand/icon");
    icon.PrepareOnDisk({60, 60});
    const Sprite::Raster waiting = icon.Rasterize({60, 60}, 1);
    ASSERT_TRUE(waiting.Texture);
    // The texture is there and knows its size, but its pixels are only on disk until somebody asks
    // for them.
    EXPECT_FALSE(waiting.Texture->HoldsPixels());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "drawings"), {}), 1);
    const auto file = Resources::Find("art/brand/icon.svg");
    ASSERT_TRUE(file);
    const Vec2 size = waiting.Texture->Size();
    // The texture's size includes the margin, so 2 is taken off each side length and the last
    // argument adds the margin again.
    const Picture fresh =
        Artwork::FromFile(*file)->Render(static_cast<int>(size.x) - 2, static_cast<int>(size.y) - 2, 1);
    EXPECT_EQ(waiting.Texture->Pixels(), fresh) << "read back for the first drawing";

    // A picture that is not a drawing has nowhere quicker to be read from, so it stays in memory.
    const Sprite blocks(Picture(30, 20, kBlue));
    blocks.PrepareOnDisk({30, 20});
    const Sprite::Raster kept = blocks.Rasterize({30, 20}, 1);
    ASSERT_TRUE(kept.Texture);
    EXPECT_TRUE(kept.Texture->HoldsPixels());
}

TEST_F(DrawTest, PixelsThatCannotBeKeptOnDiskStayInMemory) {
    const TemporaryFolder folder;
    // A file already has the folder's name, so the cache cannot create its folder and nothing can
    // be written.
    ASSERT_TRUE(ReplaceFile(folder / "drawings", "a file where the folder would be"));
    app.Provide(std::make_shared<DrawingCache>(folder / "drawings"));
    const Sprite icon = Sprite::Art("brand/icon");
    icon.PrepareOnDisk({60, 60});
    const Sprite::Raster kept = icon.Rasterize({60, 60}, 1);
    ASSERT_TRUE(kept.Texture);
    EXPECT_TRUE(kept.Texture->HoldsPixels());
}

TEST_F(DrawTest, AtRestAPictureLetsGoOfTheSizesThatOnlyEarlierScenesDrew) {
    // The scenes are empty, as only the change from one to the other matters. A load takes effect
    // at the next step.
    app.AddScene("start", [](Node&) {});
    app.AddScene("menu", [](Node&) {});
    app.LoadScene("start");
    app.Step(0);
    const Sprite icon = Sprite::Art("brand/icon");
    const std::weak_ptr<const TextureSource> startOnly = icon.Rasterize({200, 200}, 1).Texture;
    const std::weak_ptr<const TextureSource> drawnInBoth = icon.Rasterize({60, 60}, 1).Texture;

    app.LoadScene("menu");
    app.Step(0);
    // Besides comparing, this request counts as a drawing in the new scene, which is what saves
    // this size from the call below. The size of 200 is not asked for again.
    EXPECT_EQ(icon.Rasterize({60, 60}, 1).Texture, drawnInBoth.lock());
    Sprite::LetGoOfUndrawn();
    EXPECT_TRUE(startOnly.expired());
    EXPECT_EQ(icon.Rasterize({60, 60}, 1).Texture, drawnInBoth.lock()) << "what this scene drew stays";
}

TEST_F(DrawTest, APictureShownNowAndThenIsLetGoOfAtRestWhileUndrawnAndWaitsPreparedForItsNextShowing) {
    const TemporaryFolder folder;
    app.Provide(std::make_shared<DrawingCache>(folder / "drawings"));
    const Sprite felt = Sprite::Art("tables/backdrop");
    const Sprite icon = Sprite::Art("brand/icon");
    const Sprite blocks(Picture(30, 20, kBlue));
    // The felt and the blocks are marked as shown now and then; the icon is not, for comparison.
    felt.LetGoWhileUndrawn();
    blocks.LetGoWhileUndrawn();
    const Vec2 resting{420, 255};
    const std::weak_ptr<const TextureSource> shown = felt.Rasterize(resting, 1).Texture;
    const std::weak_ptr<const TextureSource> always = icon.Rasterize({60, 60}, 1).Texture;
    const std::weak_ptr<const TextureSource> unkept = blocks.Rasterize({30, 20}, 1).Texture;
    Sprite::LetGoOfUndrawn();
    EXPECT_FALSE(shown.expired()) << "what the last frame drew stays";

    // A frame without the felt.
    app.Step(Application::kFrameSeconds);
    EXPECT_EQ(icon.Rasterize({60, 60}, 1).Texture, always.lock());
    Sprite::LetGoOfUndrawn();
    EXPECT_TRUE(shown.expired());
    EXPECT_FALSE(always.expired()) << "a picture not shown now and then keeps what its scene drew";
    EXPECT_FALSE(unkept.expired()) << "pixels that nothing could read back quickly stay";

    // Pixels read back for the next showing are taken up once ready, wait through rests, and are what it then draws.
    // Only a drawing kept on disk is read back.
    felt.ReadBackInBackground(resting);
    blocks.ReadBackInBackground({15, 10});
    std::vector<std::shared_ptr<const TextureSource>> prepared = Sprite::TakePrepared();
    for (int tries = 0; prepared.empty() && tries < 1000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        prepared = Sprite::TakePrepared();
    }
    // One and not two: the blocks were made from a picture, so no file of theirs could be read
    // back.
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_TRUE(Sprite::TakePrepared().empty()) << "taken once";
    const std::weak_ptr<const TextureSource> waiting = prepared.front();
    const Picture pixels = prepared.front()->Pixels();
    prepared.front()->LetGo();
    EXPECT_EQ(prepared.front()->Pixels(), pixels) << "made again once uploaded";
    // From here on only the sprite can keep the texture alive, so the checks below speak for the
    // sprite and not for this list.
    prepared.clear();
    app.Step(Application::kFrameSeconds);
    icon.Rasterize({60, 60}, 1);
    Sprite::LetGoOfUndrawn();
    // A rest without the felt has gone by, yet the texture stays, because it has not had its first
    // showing.
    ASSERT_FALSE(waiting.expired());
    EXPECT_EQ(felt.Rasterize(resting, 1).Texture, waiting.lock());

    // Kept again, it stays through frames that do not draw it.
    felt.LetGoWhileUndrawn(false);
    app.Step(Application::kFrameSeconds);
    icon.Rasterize({60, 60}, 1);
    Sprite::LetGoOfUndrawn();
    EXPECT_FALSE(waiting.expired());
}

TEST(ArtworkTest, TakesItsSizeFromTheRootElementAndReadsTheRestWhenDrawn) {
    const TemporaryFolder folder;
    log::Capture logged;
    const auto drawing = [&folder](std::string_view name, std::string_view text) {
        ReplaceFile(folder / name, text);
        return Artwork::FromFile(folder / name);
    };
    // Top half red; the lower right quarter blue.
    const std::string halves = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="200" height="100">
        <rect width="200" height="50" fill="#F00"/><rect x="100" y="50" width="100" height="50" fill="#00F"/></svg>)";
    const auto plain = drawing("plain.svg", halves);
    ASSERT_TRUE(plain);
    // The root also has a stroke-width of 3, which must not be taken for its width.
    EXPECT_EQ(plain->Size(), Vec2(200, 100));
    // Large enough to be drawn in bands: each lands where it belongs.
    const Picture large = plain->Render(2000, 1000);
    // Drawn at ten times its size: red down to row 499, and below that clear on the left and blue
    // from column 1000 on. Rows next to the border show a band that is off by one.
    for (const int y : {0, 240, 499}) EXPECT_EQ(large.At(1500, y), kRed) << y;
    for (const int y : {500, 760, 999}) {
        EXPECT_EQ(large.At(500, y), kClear) << y;
        EXPECT_EQ(large.At(1500, y), kBlue) << y;
    }
    EXPECT_EQ(plain->Render(2000, 1000), large);

    // A size in other units is left to the whole document.
    const auto millimetres = drawing("mm.svg", R"(<?xml version="1.0"?>
        <svg xmlns="http://www.w3.org/2000/svg" width="50.8mm" height="25.4mm" viewBox="0 0 200 100"/>)");
    ASSERT_TRUE(millimetres);
    // 50.8 millimetres are two inches, hence 180.
    EXPECT_EQ(millimetres->Size(), Vec2(180, 90));  // at the drawing library's 90 dots an inch
    EXPECT_FALSE(drawing("nothing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="1"/>)"));

    // Damage past the root element shows once it is drawn, as a blank picture.
    const auto damaged = drawing("damaged.svg", halves.substr(0, 120));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->Render(20, 10), Picture(20, 10));
    EXPECT_TRUE(logged.Contains("can no longer be read"));
}

TEST(ArtworkTest, ADrawingDrawnOnSeveralThreadsAtOnceGivesEachTheSamePixels) {
    const TemporaryFolder folder;
    // Its size is not in plain numbers, so it keeps the document that it parsed for that until its first drawing.
    ReplaceFile(folder / "box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50.8mm" height="25.4mm"
        viewBox="0 0 40 20">
        <rect width="40" height="10" fill="#F00"/><circle cx="30" cy="15" r="5" fill="#00F"/></svg>)");
    const std::unique_ptr<Artwork> box = Artwork::FromFile(folder / "box.svg");
    ASSERT_TRUE(box);
    // Drawn by an object of its own, so that the shared one has its first drawing on the threads.
    const Picture alone = Artwork::FromFile(folder / "box.svg")->Render(80, 40);
    std::vector<std::future<Picture>> drawings;
    for (int thread = 0; thread < 4; ++thread) {
        // The launch policy forces real threads; otherwise the drawings could be put off and run
        // one by one in get().
        drawings.push_back(std::async(std::launch::async, [&box] { return box->Render(80, 40); }));
    }
    // Called while the drawings may still be running, which must neither disturb them nor change
    // their pixels.
    box->LetGoOfParsedForm();
    for (std::future<Picture>& drawing : drawings) EXPECT_EQ(drawing.get(), alone);
    EXPECT_NE(alone, Picture(80, 40));
}

TEST(ArtworkTest, DrawsIntoAClearMarginTheVeryPixelsThatItDrawsAlone) {
    const TemporaryFolder folder;
    // It runs over its edges, which a margin that is drawn on would show.
    ReplaceFile(folder / "edges.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">
        <linearGradient id="g"><stop offset="0" stop-color="#F80"/><stop offset="1" stop-color="#08F" stop-opacity=".5"/>
        </linearGradient><circle cx="4" cy="5" r="9" fill="url(#g)"/>
        <path d="M-5 19.3L35 12.7" stroke="#FFF" stroke-width="1.3"/></svg>)svg");
    const auto felt = Resources::Find("art/tables/backdrop.svg");
    ASSERT_TRUE(felt);
    Picture blocks(3, 2, kBlue);
    // Two pixels differ from the rest, so a shifted or mirrored bitmap would not compare equal.
    blocks.Pixels()[0] = 0xFFFF0000;
    blocks.Pixels()[4] = 0x80008000;
    const std::unique_ptr<Artwork> edges = Artwork::FromFile(folder / "edges.svg"), backdrop = Artwork::FromFile(*felt),
                                   icon = Artwork::Icon("menu"), bitmap = Artwork::FromPicture(blocks);
    ASSERT_TRUE(edges && backdrop && icon && bitmap);

    struct Case {
        const Artwork& artwork;
        int width, height;
    };
    // The smaller drawings come in one band, the felt's size on a wide screen in several.
    const Case cases[] = {
        {*edges, 61, 37}, {*edges, 1450, 881}, {*backdrop, 97, 59}, {*backdrop, 1450, 881}, {*icon, 24, 24},
        {*icon, 37, 37},  {*icon, 61, 40},     {*bitmap, 3, 2},     {*bitmap, 13, 7},
    };
    for (const auto& [artwork, width, height] : cases) {
        const Picture alone = artwork.Render(width, height);
        EXPECT_NE(alone, Picture(width, height)) << width << "x" << height << " is drawn";
        // Cropping from -1 with two more pixels each way adds a clear border to the picture drawn
        // alone. Equality therefore means that the margin stays empty and that no pixel inside it
        // changes.
        EXPECT_EQ(artwork.Render(width, height, 1), alone.Cropped(-1, -1, width + 2, height + 2))
            << width << "x" << height;
    }
}

TEST(PictureTest, SurvivesEncodingAndRefusesWhatIsDamagedOrHuge) {
    // The fourth column lies outside the blue picture and is clear, so transparency has to survive
    // as well.
    const Picture picture = Picture(3, 2, kBlue).Cropped(0, 0, 4, 2);
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Picture::Decode(png), picture);

    std::string huge = png;
    // A PNG keeps its width in bytes 16 to 19, highest first, so this adds 65536 to it.
    huge[17] = 1;
    using namespace std::string_literals;
    // The suffix keeps the zero byte in the string; a plain literal would end there.
    const std::string hugeJpeg = "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF"s;
    for (const std::string& bytes : {""s, "<svg/>"s, png.substr(0, 40), huge, hugeJpeg})
        EXPECT_FALSE(Picture::Decode(bytes));
}

}  // namespace
}  // namespace tavik
