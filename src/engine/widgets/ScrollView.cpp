/*
 * Scrolls content along one axis under a mask, keeping its place in `_offset`, which is 0 at the
 * start and grows towards the end. Drags, the wheel, Reveal and direct settings lead to MoveTo,
 * which places the content and the thumb. While `_isSettling` is set, Update tracks the speed of a
 * drag or lets Coast glide and spring back; at other times OnArranged clamps the offset after a
 * layout. Frame reports the content's size to the layout and passes on its call to arrange.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Mask.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutBox.h"

namespace tavik {
namespace {

constexpr float kWheelStep = 72;
/// The part of a drag past either end that the content follows.
constexpr float kOverscroll = 0.3f;
/// Rates, per second, of exponential change.
constexpr float kFriction = 3, kSpring = 14, kVelocityTracking = 20;
constexpr float kSlowestSpeed = 12;
constexpr float kShortestThumb = 32, kThumbBreadth = 4, kThumbMargin = 2;

}  // namespace

/// The view as layouts see it.
class ScrollView::Frame : public Layout {
public:
    explicit Frame(ScrollView& view) : _view(view) {}

    float ContentWidth() override { return Box() ? Box()->Width() : 0; }
    float ContentHeight(float width) override {
        return Box() ? Box()->Height(_view->IsVertical() ? width : Box()->Width()) : 0;
    }
    void Arrange() override {
        if (_view) _view->OnArranged();
    }
    bool PlacesChildren() const override { return false; }

private:
    LayoutBox* Box() const {
        const Node* content = _view ? _view->_content.Get() : nullptr;
        return content && content->IsActive() ? content->Get<LayoutBox>() : nullptr;
    }

    Ref<ScrollView> _view;
};

void ScrollView::OnAdded() {
    PointerHandler::OnAdded();
    Owner().GetOrAdd<Mask>();
    Owner().Add<Frame>(*this);
    Owner().Get<LayoutBox>()->SetShrinks(IsVertical());
}

void ScrollView::SetContent(Node& content) {
    const Vec2 size = content.SizeDelta();
    if (IsVertical()) {
        content.SetAnchors(align::TopLeft, align::TopRight).SetPivot(align::Top).SetSizeDelta({0, size.y});
    } else {
        content.SetAnchors(align::BottomLeft, align::TopLeft).SetPivot(align::Left).SetSizeDelta({size.x, 0});
    }
    _content = content.SetAnchoredPosition({});
    _offset = _velocity = 0;
}

float ScrollView::LengthOf(const Node& node) const {
    return IsVertical() ? node.Size().y * (&node == _content.Get() ? node.LocalScale().y : 1) : node.Size().x;
}

float ScrollView::MaxOffset() const {
    return _content ? std::max(LengthOf(*_content) - LengthOf(Owner()), 0.0f) : 0;
}

void ScrollView::SetOffset(float offset) {
    // Zero fits any length, so a pending layout matters just for offsets above it.
    if (offset > 0) Layout::Flush();
    _velocity = 0;
    _isSettling = false;
    MoveTo(std::isnan(offset) ? 0 : Clamped(offset));
}

float ScrollView::NormalizedPosition() const {
    const float share = MaxOffset() > 0 ? Clamp01(_offset / MaxOffset()) : 0;
    return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    // MaxOffset is read before SetOffset gets to flush, so the layout must be brought up to date
    // here.
    Layout::Flush();
    SetOffset(MaxOffset() * (IsVertical() ? 1 - position : position));
}

void ScrollView::Reveal(const Node& node) {
    Layout::Flush();
    const Rect view = Owner().LocalRect(), box = node.WorldRect();
    const float first = Advance(view.Min() - ToLocal(box.Min())), second = Advance(view.Max() - ToLocal(box.Max()));
    // Zero is clamped between the moves that would align the two edges: -30 and 40 give 0, so
    // nothing moves, while 20 and 80 give 20, the shorter move.
    SetOffset(_offset + std::clamp(0.0f, std::min(first, second), std::max(first, second)));
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 movement = event.Position - event.PressPosition;
    if (MaxOffset() == 0 || (std::abs(movement.y) >= std::abs(movement.x)) != IsVertical()) return false;
    // Holds the offset less the pointer's place at the press, so the content follows from where it
    // was gripped: offset 100 and place 40 give 60, and a pointer at 70 then asks for 130.
    _dragOrigin = _offset - Advance(ToLocal(event.PressPosition));
    _lastOffset = _offset;
    _velocity = 0;
    return _isDragged = _isSettling = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _dragOrigin + Advance(ToLocal(event.Position));
    // With a maximum of 300, a wanted offset of 350 becomes 315.
    MoveTo(Clamped(wanted) + (wanted - Clamped(wanted)) * kOverscroll);
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (MaxOffset() == 0) return false;
    SetOffset(_offset + ((IsVertical() ? 0 : notches.x) - notches.y) * kWheelStep);
    return true;
}

void ScrollView::Update() {
    const float seconds = App().Time().DeltaTime();
    if (!_isSettling || seconds <= 0) return;
    if (_isDragged) {
        const float speed = (_offset - std::exchange(_lastOffset, _offset)) / seconds;
        // The exponential weight smooths alike at any frame rate; after 0.05 s about 37% of the
        // old velocity is left.
        _velocity = Lerp(speed, _velocity, std::exp(-kVelocityTracking * seconds));
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    if (Input::Current().WasPointerPressed()) _velocity = 0;
    const float moved = _offset + _velocity * seconds;
    const float excess = moved - Clamped(moved);
    // Past an end the speed dies at rate 28 instead of 3, so the spring soon wins over the glide.
    _velocity *= std::exp(-(excess == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(_velocity) < kSlowestSpeed && std::abs(excess) < 0.5f) {
        _velocity = 0;
        _isSettling = false;
        return MoveTo(Clamped(moved));
    }
    MoveTo(Clamped(moved) + excess * std::exp(-kSpring * seconds));
}

void ScrollView::OnDisable() {
    _isDragged = _isSettling = false;
    _velocity = 0;
}

void ScrollView::MoveTo(float offset) {
    if (std::exchange(_offset, offset) == offset || !_content) return;
    _content->SetAnchoredPosition(IsVertical() ? Vec2{0, offset} : Vec2{-offset, 0});
    PlaceThumb();
    Scrolled.Raise();
}

void ScrollView::OnArranged() {
    // Clamping during a drag or a spring back would cut off the overscroll at the next layout.
    if (!_isSettling) MoveTo(Clamped(_offset));
    PlaceThumb();
}

void ScrollView::PlaceThumb() {
    if (!Thumb || !Thumb->SetActive(MaxOffset() >= 1).IsActive()) return;
    const float view = LengthOf(Owner());
    // A view of 600 and content of 900 give a thumb of 400; at offset 150 of 300 it stands 100
    // along. The test above keeps MaxOffset at 1 or more here, so the division below has no zero
    // divisor.
    const float length = std::max(view * view / (view + MaxOffset()), kShortestThumb);
    const float along = (view - length) * Clamp01(_offset / MaxOffset());
    if (IsVertical()) {
        Thumb->Place(align::TopRight, {-kThumbMargin, -along}, {kThumbBreadth, length});
    } else {
        Thumb->Place(align::BottomLeft, {along, kThumbMargin}, {length, kThumbBreadth});
    }
}

}  // namespace tavik
