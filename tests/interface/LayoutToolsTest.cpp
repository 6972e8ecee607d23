/*
 * Tests two helpers that adjust a finished layout: one stops decorative graphics from catching the
 * pointer, the other picks a font size by the proportions of the screen. Both are given a moment
 * to act before the results are read.
 */
#include <gtest/gtest.h>

#include "core/ui/text/LayoutTools.h"
#include "core/ui/text/TextSizer.h"
#include "engine/draw/Label.h"
#include "engine/draw/Shape.h"
#include "engine/widgets/Button.h"
#include "support/TestView.h"

namespace tavik {
namespace {

TEST(LayoutTools, OnlyThePicturesOfControlsAreLeftToTakeThePointer) {
    TestView view;
    Node& root = view.Canvas();
    Shape& decoration = root.AddChild().Add<Shape>(kWhite);
    Button& button = root.AddChild().Add<Button>();
    Shape& face = button.Owner().AddChild().Add<Shape>(kWhite);
    Label& caption = button.Owner().Add<Label>("Play");
    // Being the target graphic of a button is what spares the face; the caption on the button
    // itself gets no such exception.
    button.TargetGraphic = face;
    decoration.RaycastTarget = caption.RaycastTarget = true;

    root.Add<DisableRaycastTarget>().Disable();
    view.Wait(0.1);
    EXPECT_TRUE(face.RaycastTarget);
    EXPECT_FALSE(decoration.RaycastTarget);
    EXPECT_FALSE(caption.RaycastTarget);
    // The component removes itself once its work is done.
    EXPECT_FALSE(root.Get<DisableRaycastTarget>());
}

TEST(IPadText, TakesItsSizeFromTheShapeOfTheScreen) {
    // 1024 by 768 has a ratio of 1.33 and takes the iPad size; 960 by 640 has 1.5 and takes the
    // iPhone size.
    for (const auto& [screen, size] : {std::pair(Vec2{1024, 768}, 18.0f), std::pair(Vec2{960, 640}, 24.0f)}) {
        TestView view(screen);
        Label& label = view.Canvas().AddChild().Add<Label>("Hi");
        auto& sizer = label.Owner().Add<IPadText>();
        sizer.SizeIPad = 18;
        sizer.SizeIPhone = 24;
        view.Wait(0.1);
        EXPECT_EQ(label.FontSize(), size);
    }
}

}  // namespace
}  // namespace tavik
