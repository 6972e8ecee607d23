#include "table/card/ProjectedShadow.h"

#include "core/Managers.h"
#include "core/device/QualityManager.h"
#include "engine/Node.h"
#include "engine/draw/Shape.h"
#include "table/card/Card.h"

namespace tavik {
namespace {

/// The blur of each frame, in the body's units.
constexpr float kFrameSoftness[] = {26, 23, 20, 17, 14, 11, 8};
constexpr float kFramesPerScale = 13.5f;
/// How far the shadow falls down and to the left for each unit of scale above a card's in the hand.
constexpr float kDelta = 100;
constexpr float kDepthBelowBody = 91;

float AbsSine(float degrees) {
    return std::abs(std::sin(Radians(degrees)));
}

}  // namespace

bool ProjectedShadow::IsAffordable() {
    return Managers::Quality().GetQuality() >= QualityManager::kTopQuality;
}

int ProjectedShadow::FrameIndex(float scale) {
    constexpr int kLastFrame = std::size(kFrameSoftness) - 1;
    return std::clamp(static_cast<int>(std::floor((1 - scale) * kFramesPerScale)), 0, kLastFrame);
}

void ProjectedShadow::Start() {
    projector->SetAlpha(_opacity);
    if (!IsAffordable()) SetActive(false);
}

void ProjectedShadow::LateUpdate() {
    const Node& body = *transformContainer;
    const float scale = body.LocalScale().x;
    const float fall = (scale - kHandCardScale) * kDelta;
    projector->SetSoftness(kFrameSoftness[FrameIndex(scale)]);
    Owner().SetPosition(body.Position() + Vec3{-fall, -fall, kDepthBelowBody});

    // Seen from above, a body that has been turned over is turned the other way round.
    const Vec3 angles = body.EulerAngles();
    const bool turnedOver = std::abs(angles.y - 180) < 5;
    Owner().SetEulerAngles({0, 0, turnedOver ? -angles.z : angles.z});
    if (_narrows) Owner().SetLocalScale({1 - AbsSine(AbsSine(angles.z) > 0.5f ? angles.x : angles.y), 1, 1});
}

}  // namespace tavik
