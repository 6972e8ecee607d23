/*
 * Answers how large a node wants to be, and applies the size and place it is given. In each pass
 * Prepare comes first: it picks the source of the content and drops old measurements. Width and
 * Height then measure on demand and keep the result, and PlaceIn or FitContent writes sizes to the
 * node. Those sizes are remembered, so that the next Prepare can tell them from one set by hand.
 */
#include "engine/layout/LayoutBox.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutPass.h"

namespace tavik {

void LayoutBox::OnAdded() {
    App().State<LayoutPass>().Enter(*this);
}

LayoutBox& LayoutBox::SetFlex(float weight) {
    _flex = weight;
    return Changed();
}

LayoutBox& LayoutBox::SetShrinks(bool shrinks) {
    _shrinks = shrinks;
    return Changed();
}

LayoutBox& LayoutBox::SetMinSize(Vec2 size) {
    _minSize = size;
    return Changed();
}

LayoutBox& LayoutBox::SetMaxSize(Vec2 size) {
    // Storing a large number for "no bound" lets the measuring code take a plain minimum.
    _maxSize = {size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited};
    return Changed();
}

LayoutBox& LayoutBox::SetFloating(bool floating) {
    _floating = floating;
    return Changed();
}

LayoutBox& LayoutBox::Changed() {
    App().InvalidateLayout();
    return *this;
}

bool LayoutBox::IsFloating() const {
    return _floating || Owner().AnchorMin() != align::Center || Owner().AnchorMax() != align::Center;
}

float LayoutBox::Width() {
    if (HasFixedWidth()) return _fixed.x;
    if (!_width) {
        const float content = _layout ? _layout->ContentWidth() : _label ? _label->PreferredSize(0).x : 0;
        // The maximum wins over the minimum: content of 40.2 with bounds of 60 and 50 gives 50.
        _width = std::min(std::max(std::ceil(content), _minSize.x), _maxSize.x);
    }
    return *_width;
}

float LayoutBox::Height(float width) {
    if (HasFixedHeight()) return _fixed.y;
    // Only the height for the latest width is kept, since wrapped content changes height with its
    // width.
    if (!_heightAtWidth || _heightAtWidth->x != width) {
        const float content = _layout  ? _layout->ContentHeight(width)
                              : _label ? _label->PreferredSize(std::max(width, 1.0f)).y
                                       : 0;
        _heightAtWidth = {width, std::min(std::max(std::ceil(content), _minSize.y), _maxSize.y)};
    }
    return _heightAtWidth->y;
}

void LayoutBox::PlaceIn(Rect slot) {
    Node& node = Owner();
    Resize(slot.Size());
    const Vec2 position = slot.Min() + slot.Size() * node.Pivot() - node.Parent()->LocalRect().Center();
    // Compares with the position last worked out here, not with the node's present one, so an
    // unchanged slot does not undo a move by hand. The first placement is always written, as there
    // is nothing to compare with.
    if (std::exchange(_lastPosition, position) != position) node.SetAnchoredPosition(position);
}

void LayoutBox::Prepare() {
    const Vec2 size = Owner().SizeDelta();
    // A size other than the last one written here came from elsewhere. If the layout wrote 120 and
    // a tween then set 200, 200 becomes the fixed width; setting 0 gives the axis back to the
    // content.
    if (size.x != _lastSize.x) _fixed.x = size.x;
    if (size.y != _lastSize.y) _fixed.y = size.y;
    _lastSize = size;

    _layout = Owner().Get<Layout>();
    if (_layout && !(_layout->IsEnabled() && _layout->IsLive())) _layout = nullptr;
    _label = _layout ? nullptr : Owner().Get<Label>();
    _width.reset();
    _heightAtWidth.reset();
}

void LayoutBox::FitContent() {
    const Node& node = Owner();
    const Vec2 span = node.AnchorMax() - node.AnchorMin();
    Vec2 size = _fixed;
    if (span.x == 0) size.x = Width();
    // Where the anchors are apart, the size is added to the parent's span and stays as set. The
    // height is measured at the resulting width: a parent 400 wide, a span of 1 and a size of -20
    // give 380.
    if (span.y == 0) size.y = Height(span.x == 0 ? size.x : node.Parent()->Size().x * span.x + size.x);
    Resize(size);
}

void LayoutBox::Resize(Vec2 sizeDelta) {
    _lastSize = sizeDelta;
    Owner().SetSizeDelta(sizeDelta);
}

}  // namespace tavik
