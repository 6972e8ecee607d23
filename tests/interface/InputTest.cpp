/*
 * Exercises pointer and key input through a view that acts like a user: clicks, presses that are
 * broken off, taps that must be refused, point queries on colliders, and keys. The fixture puts
 * one button on the canvas and counts its clicks, and a refused tap is recognised by the message
 * of the error it throws.
 */
#include <gmock/gmock.h>

#include "core/ui/Kit.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "support/TestView.h"

namespace tavik {
namespace {

using testing::HasSubstr;

class InputTest : public testing::Test {
protected:
    InputTest() {
        Ok.OnClick(Ok, [this] { ++Clicks; });
    }

    // When the tap does go through, the text returned matches none of the expected reasons, so the
    // check fails and prints it. Such a tap also raises the click count.
    std::string WhyTapFails() {
        try {
            View.Tap("Ok");
            return "it did not";
        } catch (const DriveError& error) {
            return error.what();
        }
    }

    // View comes first because members are initialised in order of declaration, and the holder and
    // the button are built on its canvas.
    TestView View;
    Node& Holder = View.Canvas().AddChild();
    Button& Ok = ui::GoldButton(Holder, "Common/Ok");
    int Clicks = 0;
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnAButtonThatIsStillUsable) {
    View.Tap("Ok");
    // A drag of 20 still ends on the button and counts as a click; the one of 300 below leaves it
    // and does not.
    View.Drag("Ok", {20, 0});
    EXPECT_EQ(Clicks, 2);

    View.Drag("Ok", {300, 0});
    View.Hold("Ok");
    EXPECT_LT(Ok.Owner().LocalScale().x, 1);
    // Disabling a held button must both drop the pending click and undo the shrinking.
    Ok.SetInteractable(false);
    View.Release();
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Ok.Owner().LocalScale().x, 1);
}

TEST_F(InputTest, AButtonMayBeDestroyedWhileHeldOrByItsOwnClick) {
    View.Hold("Ok");
    // Takes the button along, so Ok may not be used from here on; the counter belongs to the
    // fixture and can still be read.
    Holder.Destroy();
    View.Wait(0.1);
    View.Release();
    EXPECT_EQ(Clicks, 0);

    Button& close = ui::QuietButton(View.Canvas(), "Common/Close");
    // The callback destroys the very button whose click is being handled.
    close.OnClick(close, [&] { close.Owner().Destroy(); });
    View.Tap("Close");
    EXPECT_FALSE(View.Sees("Close"));
}

TEST_F(InputTest, WhatIsCoveredDisabledOrOffTheScreenCannotBeTapped) {
    Node& cover = ui::InputCover(View.Canvas()).SetActive(true);
    EXPECT_THAT(WhyTapFails(), HasSubstr("covered by Canvas/Cover"));
    cover.Add<CanvasGroup>().BlocksRaycasts = false;
    View.Tap("Ok");

    // The group sits on the parent, so the button is disabled without any change to itself.
    auto& group = Holder.Add<CanvasGroup>();
    group.Interactable = false;
    EXPECT_THAT(WhyTapFails(), HasSubstr("is disabled"));
    group.Interactable = true;

    Holder.SetAnchoredX(2000);
    EXPECT_THAT(WhyTapFails(), HasSubstr("off the screen"));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(InputTest, APointQueryFindsTheNearestColliderHoweverItIsTurned) {
    auto& far = App().Root().AddChild().SetPosition({0, 0, 5}).Add<BoxCollider>(Vec2{400, 400});
    // The quarter turn makes this box 300 wide and 100 high, and the half turn shows its back.
    // (140, 40) lies within 150 by 50 and hits it; (40, 140) is above its edge and reaches the
    // larger box behind; 201 is just past that one's half height of 200.
    auto& near = App().Root().AddChild().SetEulerAngles({0, 180, 90}).Add<BoxCollider>(Vec2{100, 300}, "Card");
    EXPECT_EQ(BoxCollider::At({140, 40}), &near);
    EXPECT_EQ(BoxCollider::At({40, 140}), &far);
    EXPECT_EQ(BoxCollider::At({0, 201}), nullptr);
    near.SetEnabled(false);
    EXPECT_EQ(BoxCollider::At({}), &far);
}

TEST_F(InputTest, KeysLastOneFrameAndNotWhileAFieldTakesThem) {
    int seen = 0;
    // Counts the frames in which the key is reported. The wait of 0.1 seconds would let a key that
    // lasted longer be counted again.
    App().Polling.Subscribe(Ok, [&] { seen += Input::Current().WasKeyPressed("U"); });
    View.Key("U");
    View.Wait(0.1);
    EXPECT_EQ(seen, 1);

    ui::At(ui::Field(View.Canvas(), "Name"), align::Top);
    View.Tap("Name");
    View.Key("U");
    EXPECT_EQ(seen, 1);
    // Tapping elsewhere takes the focus from the field, so keys reach the game again.
    View.Tap("Ok");
    View.Key("U");
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace tavik
