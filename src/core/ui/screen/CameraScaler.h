#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

/// The usable screen in the units of the two reference screens. On a wider screen the width grows, on a taller one the
/// height. The camera always shows `SafeHeightExpand640` units.
class CameraScaler {
public:
    static constexpr float ReferenceHeightInUnit = 640;
    static constexpr float ReferenceWidthInUnit = 1138;
    static constexpr float ReferenceHeightInUnit2 = 750;
    static constexpr float ReferenceWidthInUnit2 = 1334;

    /// In pixels: the device's safe area across, and the whole screen from bottom to top.
    static Rect SafeArea();

    static float SafeWidhtExpand640();
    static float SafeHeightExpand640();
    static float SafeHeight640() { return SafeHeightExpand640(); }
    static float ScreenHeight640() { return SafeHeightExpand640(); }
    static float ScreenWidth640();
    /// How far right of the screen's centre the safe area's centre lies.
    static float SafeCenter();

    static float WidhtInUnit2();
    static float HeightExpandScale() { return GetHeightInUnitExpand() / ReferenceHeightInUnit2; }
    static float GetHeightInUnitExpand();
    static float GetWidhtInUnitExpand();
};

/// Places its node in the world by the edges of the usable screen, and again whenever the screen changes.
class CameraAnchor : public Component {
public:
    /// -1 is the left or bottom edge, 1 the right or top one.
    float RelativeX = 0;
    float RelativeY = 0;
    float offsetX = 0;
    float offsetY = 0;
    float depth = 0;

    void UpdatePosition() const;

    void Start() override;
};

/// Places `node` at once, and then as its `CameraAnchor`.
CameraAnchor& AnchorToScreen(Node& node, Vec2 relative, Vec2 offset = {}, float depth = 0);

/// Anchors its node, the child of one that covers the screen, to the safe area.
class ApplySafeArea : public Component {
public:
    void OnAdded() override;

private:
    void Apply();
};

}  // namespace tavik
