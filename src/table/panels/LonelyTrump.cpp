#include "table/panels/LonelyTrump.h"

#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tweens.h"
#include "table/Sides.h"

namespace tavik {
namespace {

/// Beyond the edge of the screen.
constexpr float kOutside = 70;
constexpr float kFlightDepth = -350;
constexpr float kFlightSeconds = 0.4f;
constexpr float kLandingSeconds = 0.04f;
/// Until the last trick has been swept away.
constexpr float kLeavingDelay = 2.4f;
/// How the marker lies as it sets off from each side; it turns upright on the way, the top seat's anticlockwise.
constexpr BySide<float> kStartAngle{0, -90, -180, 90};

}  // namespace

void LonelyTrump::Show(CardSuit suit) {
    _isOpen = true;
    KillAnimations();
    Container->SetActive(true).SetPosition(DefaultPosition->Position()).SetRotation(DefaultPosition->Rotation());
    Renderer->SetSprite(SuitSprites.at(static_cast<std::size_t>(suit)));
}

void LonelyTrump::PlayAnimationShow(CardSuit suit, Anchor anchor) {
    if (_isOpen) return;
    Show(suit);

    const Vec2 start = BeyondEdge(anchor, kOutside, {CameraScaler::SafeCenter(), 0});
    const Vec3 target = DefaultPosition->Position();
    Container->SetPosition(WithZ(start, kFlightDepth)).SetEulerAngles({0, 0, kStartAngle[anchor]});
    _sequence = NewSequence()
                    .Append(Move(Container, WithZ(target.XY(), kFlightDepth), kFlightSeconds))
                    .Join(Spin(Container, -kStartAngle[anchor], kFlightSeconds))
                    .Append(Move(Container, target, kLandingSeconds));
}

void LonelyTrump::PlayAnimationHide() {
    if (!std::exchange(_isOpen, false)) return;
    _sequence = Play(MoveY(Container, BeyondEdge(Anchor::Top, kOutside, {}).y, kFlightSeconds).Delay(kLeavingDelay));
}

void LonelyTrump::SetDefaultState() {
    _isOpen = false;
    KillAnimations();
    Container->SetActive(false);
}

}  // namespace tavik
