/*
 * Steps the app's clock through two chat animations, the flight of a gift and a player's smile,
 * and checks where they stand at chosen moments.
 */
#include <gtest/gtest.h>

#include "chat/ChatLayout.h"
#include "chat/effects/ChatUserGiftAnimator.h"
#include "chat/effects/PlayerSmileView.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"

namespace tavik {
namespace {

TEST(GiftFlight, WaitsBesideTheReceiverThenDropsInAndIsGone) {
    // The gift waits 66 to the right of its destination, whichever side that lies on: 40 gives 106
    // and -400 gives -334.
    const struct {
        Vec3 destination;
        float waitsAtX;
    } cases[] = {{{40, 300}, 106}, {{400, 20}, 466}, {{-400, -300}, -334}};

    for (const auto& [destination, waitsAtX] : cases) {
        SCOPED_TRACE(waitsAtX);
        Application app;
        ChatUserGiftAnimator& animator = BuildGiftAnimator(app.Root());
        // An empty sprite launches nothing, so only the cake counts below.
        animator.LaunchMessage(Sprite(), {}, destination);
        animator.LaunchMessage(Sprite::Icon("cake"), {}, destination);
        ASSERT_EQ(animator.RootTransform->ChildCount(), 1);
        // A Ref, because the node is destroyed at the end of its flight and the last check relies
        // on noticing that.
        const Ref<Node> gift = animator.RootTransform->Child(0);

        app.StepFor(1.4);
        EXPECT_GT(gift->Get<SkewedImage>()->SkewX() * destination.x, 0) << "it leans the way it has come";
        app.StepFor(1);
        EXPECT_EQ(gift->Position(), (Vec3{waitsAtX, destination.y}));
        app.StepFor(1);
        EXPECT_EQ(gift->Position(), destination);
        app.StepFor(0.4);
        EXPECT_FALSE(gift);
    }
}

TEST(PlayerSmile, ASecondSmileStartsOver) {
    Application app;
    PlayerSmileView& view = BuildSmileView(app.Root());
    view.ShowSmile(Sprite::Icon("mood"));
    app.StepFor(1);
    view.ShowSmile(Sprite::Icon("mood_bad"));
    // This is 3.2 seconds after the first smile but 2.2 after the second, which still shows in
    // full; by 2.55 it has faded.
    app.StepFor(2.2);
    EXPECT_EQ(view.Image->Alpha(), 1);
    app.StepFor(0.35);
    EXPECT_EQ(view.Image->Alpha(), 0);
    EXPECT_FLOAT_EQ(view.Rect->LocalScale().x, 1.8f);
}

}  // namespace
}  // namespace tavik
