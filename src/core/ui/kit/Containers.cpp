/*
 * Builds the kit's containers by adding a child to the parent and a layout to that child. The
 * scrolling ones share `Scroller`, which makes an empty content node, and then put the layout on
 * that content, so entries belong in `Content()` and not on the scroll node. `List` uses the same
 * frame but adds a `VirtualList` instead of a layout.
 */
#include "core/ui/kit/Containers.h"

#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"

namespace tavik::ui {
namespace {

constexpr float kHairlineWidth = 1.5f;

ScrollView& Scroller(Node& parent, Axis axis) {
    Node& node = parent.AddChild("Scroll");
    auto& view = node.Add<ScrollView>(axis);
    view.SetContent(node.AddChild("Content"));
    // The thumb is a sibling of the content, so it doesn't scroll along with it.
    view.Thumb = Hidden(Background(node.AddChild(), theme::kText.WithAlpha(0.22f), kRound)).Owner();
    return view;
}

}  // namespace

Node& Row(Node& parent, StackOptions options) {
    return parent.AddChild().Add<StackLayout>(Axis::Horizontal, options).Owner();
}

Node& Column(Node& parent, StackOptions options) {
    return parent.AddChild().Add<StackLayout>(Axis::Vertical, options).Owner();
}

Node& Grid(Node& parent, GridOptions options) {
    return parent.AddChild().Add<GridLayout>(options).Owner();
}

Shape& Background(Node& node, Color color, float radius) {
    return node.Add<Shape>(color, radius);
}

Node& Panel(Node& parent, StackOptions options) {
    Node& panel = Column(parent, options);
    Background(panel, theme::kPanel, theme::kPanelRadius).SetShadow(14, {0, -4}, 0.35f);
    panel.Add<Blocker>();
    BoxOf(panel).SetShrinks(true);
    return panel;
}

Node& ListRow(Node& parent, StackOptions options) {
    Node& row = Row(parent, options);
    Background(row);
    // Only the height gets a real minimum; the zero leaves the width free.
    BoxOf(row).SetMinSize({0, theme::kControlHeight + theme::kGap});
    return row;
}

Node& Spacer(Node& parent) {
    return Grow(parent.AddChild());
}

Node& Divider(Node& parent) {
    // The parent's layout is read once here, so it must be on the node already. In a row the line
    // is 1.5 wide; in a column, or with no stack at all, it is 1.5 high.
    const auto* stack = parent.Get<StackLayout>();
    Node& line = Background(parent.AddChild(), theme::kHairline, 0).Owner();
    return Sized(line, stack && stack->IsRow() ? Vec2{kHairlineWidth, 0} : Vec2{0, kHairlineWidth});
}

ScrollView& ScrollColumn(Node& parent, StackOptions options) {
    ScrollView& view = Scroller(parent, Axis::Vertical);
    view.Content().Add<StackLayout>(Axis::Vertical, options);
    return view;
}

ScrollView& ScrollRow(Node& parent, StackOptions options) {
    ScrollView& view = Scroller(parent, Axis::Horizontal);
    view.Content().Add<StackLayout>(Axis::Horizontal, options);
    return view;
}

ScrollView& ScrollGrid(Node& parent, GridOptions options) {
    ScrollView& view = Scroller(parent, Axis::Vertical);
    view.Content().Add<GridLayout>(options);
    return view;
}

VirtualList& List(Node& parent, ListOptions options, Words empty, std::string_view icon) {
    Node& node = Grow(Named("List", Scroller(parent, Axis::Vertical))).Owner();
    auto& list = node.Add<VirtualList>(options);
    // The notice hangs on the scroll node rather than on its content, so it fills the visible
    // area.
    list.EmptyLook = Hidden(Stretched(EmptyLook(node, std::move(empty), icon)));
    return list;
}

}  // namespace tavik::ui
