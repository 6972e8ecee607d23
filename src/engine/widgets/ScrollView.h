#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/layout/StackLayout.h"

namespace tavik {

/// Slides a content node through its own, masked, node: by drag, with inertia and a soft stop, and by wheel.
/// In a layout it asks for the size of its content, and gives way where there is less room.
class ScrollView : public PointerHandler {
public:
    Event<> Scrolled;
    /// A child that shows which part is in view, and is hidden while all of it is. May be empty.
    Ref<Node> Thumb;

    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    bool IsVertical() const { return _axis == Axis::Vertical; }
    Node& Content() const { return *_content; }
    /// Hangs a child by its top (or left) edge, as broad as the view. Its length is its own, or fits its layout.
    void SetContent(Node& content);

    /// How far the content has moved from its start, and how far it can.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    /// 1 is the top and 0 the bottom; 0 is the left end and 1 the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls no further than it takes to show a node of the content.
    void Reveal(const Node& node);

    void OnAdded() override;
    void Update() override;
    void OnDisable() override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragged = false; }
    bool OnWheel(Vec2 notches) override;

private:
    class Frame;

    float LengthOf(const Node& node) const;
    /// The part of a movement in the view's space that advances the offset.
    float Advance(Vec2 movement) const { return IsVertical() ? movement.y : -movement.x; }
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void Coast(float seconds);
    void MoveTo(float offset);
    void OnArranged();
    void PlaceThumb();

    Axis _axis;
    Ref<Node> _content;
    float _offset = 0;
    float _velocity = 0;
    float _lastOffset = 0;
    float _dragOrigin = 0;
    bool _isDragged = false;
    bool _isSettling = false;
};

}  // namespace tavik
