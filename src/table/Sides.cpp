/*
 * Finds points just outside the usable screen, for things that enter or leave by a side.
 */
#include "table/Sides.h"

#include "core/ui/screen/CameraScaler.h"

namespace tavik {

Vec2 BeyondEdge(Anchor side, float margin, Vec2 point) {
    const Vec2 half = Vec2{CameraScaler::SafeWidhtExpand640(), CameraScaler::SafeHeight640()} / 2;
    // With width 640 and margin 50, Right gives x = 320 + 50 = 370.
    const Vec2 edge = (half + Vec2{margin, margin}) * kOutward[side];
    return IsSideways(side) ? Vec2{edge.x + CameraScaler::SafeCenter(), point.y} : Vec2{point.x, edge.y};
}

Vec2 LeavingBy(Anchor side, float margin, Vec2 from) {
    return BeyondEdge(side, margin, {from.x + CameraScaler::SafeCenter(), from.y});
}

}  // namespace tavik
