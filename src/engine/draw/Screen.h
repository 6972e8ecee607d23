#pragma once

#include "base/Event.h"
#include "base/Geometry.h"
#include "platform/graphics/InputEvent.h"

namespace tavik {

/// The screen that an application is laid out for, and the camera that looks at the world's origin through it. When
/// its shape changes, whatever was placed by it places itself again.
class Screen {
public:
    /// The two reference screens. The world is measured in the table's units.
    static constexpr Vec2 kTableUnits{1138, 640};
    static constexpr Vec2 kMenuUnits{1334, 750};
    /// The shapes, width over height, that every screen is laid out for. A window of another shape shows bars.
    static constexpr float kNarrowest = 4.0f / 3, kWidest = 19.5f / 9;

    static Screen& Current();

    /// Pointer, wheel and keyboard, with positions in world units.
    Event<const InputEvent&> Input;
    /// After the size or the safe area has changed.
    Event<> Changed;

    /// In pixels, from the bottom left corner.
    Vec2 Size() const { return _size; }
    /// The part that no notch covers.
    Rect SafeArea() const { return _safeArea; }
    /// An empty safe area is the whole screen.
    void SetSize(Vec2 size, Rect safeArea = {});

    /// The safe width and the full height, in the units of a reference screen that just fits into them.
    Vec2 SafeSizeIn(Vec2 reference) const;
    /// The whole screen in the same units.
    Vec2 SizeIn(Vec2 reference) const;
    Vec2 WorldSize() const { return SizeIn(kTableUnits); }
    Rect WorldRect() const { return Rect::Between(WorldSize() / -2, WorldSize() / 2); }
    Vec2 ToWorld(Vec2 pixel) const { return (pixel - _size / 2) * (WorldSize().y / _size.y); }
    Vec2 ToPixels(Vec2 world) const { return world * (_size.y / WorldSize().y) + _size / 2; }

private:
    Vec2 _size = kMenuUnits;
    Rect _safeArea = Rect::Between({}, kMenuUnits);
};

}  // namespace tavik
