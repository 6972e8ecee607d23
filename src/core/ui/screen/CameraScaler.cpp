/*
 * Converts the screen and its safe area from pixels to the units of the reference layouts, and
 * places nodes by the result. The figures are worked out from the current screen at each call.
 * `CameraAnchor` sets a position in units and `ApplySafeArea` sets fractions of the width; both do
 * so again when the screen changes.
 */
#include "core/ui/screen/CameraScaler.h"

#include "engine/Node.h"
#include "engine/draw/Screen.h"

namespace tavik {

Rect CameraScaler::SafeArea() {
    const Screen& screen = Screen::Current();
    return {screen.SafeArea().x, 0, screen.SafeArea().width, screen.Size().y};
}

float CameraScaler::SafeWidhtExpand640() {
    return Screen::Current().SafeSizeIn(Screen::kTableUnits).x;
}

float CameraScaler::SafeHeightExpand640() {
    return Screen::Current().SafeSizeIn(Screen::kTableUnits).y;
}

float CameraScaler::ScreenWidth640() {
    const Vec2 size = Screen::Current().Size();
    // The longer side is divided by the shorter, whichever way the screen is turned: 2340 by 1080
    // pixels at a height of 640 gives about 1387 units.
    return std::max(size.x, size.y) / std::min(size.x, size.y) * ScreenHeight640();
}

float CameraScaler::SafeCenter() {
    // The ratio of the two safe widths turns pixels into units: 90 pixels beside a safe area of
    // 1800 pixels and 1200 units make 60. If the whole screen has 1290 units, 30 remain on the
    // right, and the centre lies (60 - 30) / 2 = 15 to the right.
    const float leftInset = SafeWidhtExpand640() * SafeArea().x / SafeArea().width;
    const float rightInset = ScreenWidth640() - SafeWidhtExpand640() - leftInset;
    return (leftInset - rightInset) / 2;
}

float CameraScaler::WidhtInUnit2() {
    return SafeArea().width / SafeArea().height * ReferenceHeightInUnit2;
}

float CameraScaler::GetHeightInUnitExpand() {
    return Screen::Current().SafeSizeIn(Screen::kMenuUnits).y;
}

float CameraScaler::GetWidhtInUnitExpand() {
    return Screen::Current().SafeSizeIn(Screen::kMenuUnits).x;
}

void CameraAnchor::UpdatePosition() const {
    // Half the size, as the relative values run from -1 to 1 around the centre: with a safe width
    // of 1200, -1 lies 600 units left of the safe centre.
    Owner().SetPosition({offsetX + CameraScaler::SafeCenter() + CameraScaler::SafeWidhtExpand640() * RelativeX / 2,
                         offsetY + CameraScaler::SafeHeightExpand640() * RelativeY / 2, depth});
}

void CameraAnchor::Start() {
    UpdatePosition();
    Screen::Current().Changed.Subscribe(*this, &CameraAnchor::UpdatePosition);
}

CameraAnchor& AnchorToScreen(Node& node, Vec2 relative, Vec2 offset, float depth) {
    // A second call for the same node moves its existing anchor instead of adding a rival.
    auto& anchor = node.GetOrAdd<CameraAnchor>();
    anchor.RelativeX = relative.x;
    anchor.RelativeY = relative.y;
    anchor.offsetX = offset.x;
    anchor.offsetY = offset.y;
    anchor.depth = depth;
    anchor.UpdatePosition();
    return anchor;
}

void ApplySafeArea::OnAdded() {
    Apply();
    Screen::Current().Changed.Subscribe(*this, &ApplySafeArea::Apply);
}

void ApplySafeArea::Apply() {
    const Rect safe = CameraScaler::SafeArea();
    const float width = Screen::Current().Size().x;
    // A safe area from 100 to 1900 on a screen 2000 pixels wide gives anchors of 0.05 and 0.95;
    // the height is always used in full.
    Owner().SetAnchors({safe.x / width, 0}, {safe.Max().x / width, 1});
}

}  // namespace tavik
