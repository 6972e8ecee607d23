/*
 * Checks the numbers that the layout of rows, columns, grids and dialogs produces, and that a
 * finished layout stays quiet. Expected places are written as left, top, width and height within
 * the parent. Sizes take effect with a frame, so they are read after the view has been given time.
 */
#include <gtest/gtest.h>

#include "core/ui/Kit.h"
#include "support/TestView.h"

namespace tavik {
namespace {

class LayoutTest : public testing::Test {
protected:
    static Node& Box(Node& parent, Vec2 size) { return parent.AddChild().SetSize(size); }
    /// Where a node lies in its parent, from the top left, once the frame has been laid out.
    std::array<float, 4> Slot(const Node& node) {
        // Lets a frame pass, since changes to size, text or activity are not laid out on the spot.
        View.Wait(0.02);
        const Rect parent = node.Parent()->LocalRect(), own = node.LocalRect();
        const Vec2 origin = node.LocalPosition().XY();
        // The y axis points up, so the distance from the top is the parent's upper edge minus the
        // node's upper edge.
        return {origin.x + own.x - parent.x, parent.Max().y - origin.y - own.Max().y, own.width, own.height};
    }
    using At = std::array<float, 4>;

    TestView View;
};

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsWhatIsInactiveOrPinned) {
    // Of 460, the padding leaves 420, and the fixed box with two gaps takes 120. The remaining 300
    // are shared 1 to 2, giving 100 and 200. The pinned box costs neither width nor gap and
    // ignores the padding.
    Node& row = ui::Sized(ui::Row(View.Canvas(), {.Gap = 10, .Padding = 20}), {460, 100});
    Node& fixed = Box(row, {100, 40});
    Node& pinned = ui::At(Box(row, {30, 30}), align::TopRight);
    Node& one = ui::Grow(Box(row, {}));
    Node& two = ui::Grow(Box(row, {}), 2);

    EXPECT_EQ(Slot(fixed), (At{20, 30, 100, 40}));
    EXPECT_EQ(Slot(one), (At{130, 20, 100, 60}));
    EXPECT_EQ(Slot(two), (At{240, 20, 200, 60}));
    EXPECT_EQ(Slot(pinned), (At{430, 0, 30, 30}));

    // An inactive child gives up its gap too: 420 - 50 - 10 = 360, starting at 20 + 50 + 10 = 80.
    one.SetActive(false);
    fixed.SetSize({50, 40});
    EXPECT_EQ(Slot(two), (At{80, 20, 360, 60}));
}

TEST_F(LayoutTest, AColumnFitsItsWrappingTextBothWays) {
    Node& column = ui::Sized(ui::Column(View.Canvas(), {.Gap = 0}), {200, 0});
    Label& text = ui::Text(ui::Row(column), Literal("Short"));
    Node& below = Box(column, {0, 10});
    // With no gap, the top of the box below equals the height of the one-line row above it.
    const float line = Slot(below)[1];

    text.SetText("A sentence that needs several lines at this width");
    EXPECT_GT(Slot(below)[1], 2 * line);
    EXPECT_EQ(column.Size().y, Slot(below)[1] + 10);
    // The text must wrap at full size instead of being shrunk to fit.
    EXPECT_EQ(text.FittedFontSize(), text.FontSize());

    text.SetText("Short");
    EXPECT_EQ(Slot(below), (At{0, line, 200, 10}));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    // Three cells of 100 with two gaps need 320, a fourth would need 430. The spare 30 widens each
    // cell to 110, so the fifth item, second in the second row, starts at 110 + 10 = 120 and 50 +
    // 10 = 60.
    Node& grid = ui::Sized(ui::Grid(View.Canvas(), {.Cell = {100, 50}, .Gap = 10}), {350, 0});
    for (int i = 0; i < 5; ++i) Box(grid, {});
    EXPECT_EQ(Slot(grid.Child(4)), (At{120, 60, 110, 50}));
    EXPECT_EQ(grid.Size().y, 110);
}

TEST_F(LayoutTest, ADialogTallerThanTheScreenScrollsItsBodyAndKeepsItsButtons) {
    const auto dialog = ui::Dialog(View.Canvas(), PopupType::GameRules, "Common/Rules/Classic");
    // Forty paragraphs push the button after them far below the edge, so tapping it works only if
    // the body scrolls. The button among the actions must be reachable without that.
    for (int i = 0; i < 40; ++i) ui::Paragraph(dialog.Body, Literal(i));
    ui::TextButton(dialog.Body, "Common/Later");
    ui::GoldButton(dialog.Actions, "Common/Ok").OnClick(dialog.Popup, &Popup::Hide);
    dialog.Popup.Show({});

    View.Tap("GameRules/Later");
    EXPECT_LT(dialog.Card.Size().y, View.Canvas().Size().y);
    View.Tap("GameRules/Ok");
    EXPECT_FALSE(dialog.Popup.IsOpen());
}

TEST_F(LayoutTest, AScreenAtRestIsLeftAlone) {
    Node& body = ui::Page(View.Canvas(), "Page", "Common/Play").Body;
    Node& moved = ui::QuietButton(ui::ScrollColumn(body).Content(), "Common/Ok").Owner();
    ui::List(body).SetCells([](Node& parent) -> Node& { return ui::ListRow(parent); }, body, [] {}).Reload(100);
    View.Wait(0.1);
    moved.SetAnchoredX(77);
    // Forces another pass although no size has changed. Such a pass must not write the position
    // again, or the 77 set by hand would be lost.
    App().InvalidateLayout();
    View.Wait(0.1);

    // Reading the flag also clears it. This first call discards what earlier changes left behind,
    // so the second speaks for the last 0.1 seconds alone.
    App().TakeNeedsDrawing();
    View.Wait(0.1);
    EXPECT_FALSE(App().TakeNeedsDrawing());
    EXPECT_EQ(moved.AnchoredPosition().x, 77);
}

}  // namespace
}  // namespace tavik
