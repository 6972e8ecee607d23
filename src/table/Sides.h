#pragma once

#include <array>
#include <utility>

#include "base/Geometry.h"
#include "core/Anchor.h"

// The four sides of the screen at which the seats are drawn.
namespace tavik {

inline constexpr std::array kSides{Anchor::Bot, Anchor::Left, Anchor::Top, Anchor::Right};

/// One value for each side.
template <class T>
struct BySide {
    T Bot, Left, Top, Right;

    constexpr const T& operator[](Anchor side) const {
        return side == Anchor::Left ? Left : side == Anchor::Top ? Top : side == Anchor::Right ? Right : Bot;
    }
    constexpr T& operator[](Anchor side) { return const_cast<T&>(std::as_const(*this)[side]); }
};

inline constexpr BySide<const char*> kSideNames{"Bot", "Left", "Top", "Right"};

/// From the middle of the table towards a side.
inline constexpr BySide<Vec2> kOutward{{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

/// The turn about z that makes a thing upright for whoever sits at a side.
inline constexpr BySide<float> kSideAngle{0, -90, 180, 90};

constexpr bool IsSideways(Anchor side) {
    return side == Anchor::Left || side == Anchor::Right;
}

/// `point`, moved straight out to `margin` beyond one edge of the usable screen.
Vec2 BeyondEdge(Anchor side, float margin, Vec2 point);
/// Where the draw's deck and cards, now at `from`, leave the screen by a side: as `BeyondEdge`, shifted across by the
/// usable screen's centre whichever side it is.
Vec2 LeavingBy(Anchor side, float margin, Vec2 from);

}  // namespace tavik
