/*
 * Checks that a balloon follows the size of its label, first in width up to a limit and then in
 * height.
 */
#include <gtest/gtest.h>

#include "core/ui/text/TextSizer.h"
#include "engine/draw/Label.h"
#include "support/TestView.h"

namespace tavik {
namespace {

TEST(TextSizer, GrowsSidewaysToItsLimitAndThenDownwards) {
    TestView view;
    Node& balloon = view.Canvas().AddChild();
    // An inset of 10 on each side matches the padding of 20 set below.
    Label& label = balloon.AddChild().Stretch(10).Add<Label>("Hi");
    auto& sizer = balloon.Add<TextSizer>();
    sizer.text = label;
    sizer.padding = {20, 20};
    sizer.minSize = {60, 0};
    sizer.maxSize.x = 200;
    App().StepFor(0.1);
    const Vec2 small = balloon.Size();
    // The short text falls under the minimum, so the width is 60 + 20; the upper limit below is
    // likewise 200 + 20.
    EXPECT_EQ(small.x, 80);

    label.SetText("A remark that is far too long for one line of a balloon");
    App().StepFor(0.1);
    EXPECT_GT(balloon.Size().x, 150);
    EXPECT_LE(balloon.Size().x, 220);
    EXPECT_GT(balloon.Size().y, small.y * 1.5f);
    EXPECT_EQ(label.FittedFontSize(), label.FontSize());
}

}  // namespace
}  // namespace tavik
