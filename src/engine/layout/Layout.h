#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class LayoutBox;

/// The margins inside a rectangle: `16`, `{24, 8}` (sides, then top and bottom) or `{left, top, right, bottom}`.
struct Insets {
    float Left, Top, Right, Bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    constexpr Vec2 Size() const { return {Left + Right, Top + Bottom}; }
    constexpr Rect Inside(Rect rect) const {
        return Rect::Between(rect.Min() + Vec2{Left, Bottom}, rect.Max() - Vec2{Right, Top});
    }
};

/// Places the children of its node, at the end of each frame in which a size, a text or an active state has changed.
class Layout : public Component {
public:
    /// Lays everything out at once, for code that must read a size in the frame in which it set a text.
    static void Flush();

    /// What the content needs when nothing has to wrap.
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;
    virtual void Arrange() = 0;
    /// False for one that leaves its children their own sizes and places.
    virtual bool PlacesChildren() const { return true; }

    void OnAdded() override;

protected:
    /// The active children that do not float, in order.
    const std::vector<LayoutBox*>& Items() const { return _items; }

private:
    friend class LayoutPass;
    std::vector<LayoutBox*> _items;  // holds for one pass
};

}  // namespace tavik
