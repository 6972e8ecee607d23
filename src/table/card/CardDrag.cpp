#include "table/card/CardDrag.h"

#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "table/TableHost.h"
#include "table/card/Card.h"
#include "table/card/CardAnimation.h"

namespace tavik {
namespace {

// How far above the release line a card must be pulled for each degree of curl and of tilt.
constexpr float kUnitsPerBendDegree = 5.5f;
constexpr float kUnitsPerTiltDegree = 6.5f;

float Floor() {
    return CardDrag::kFloorHeight - CameraScaler::SafeHeight640() / 2;
}

}  // namespace

void CardDrag::OnPress(Vec2 pointer) {
    if (CanMove()) Grip(pointer);
}

void CardDrag::OnDrag(Vec2 pointer) {
    _drag = true;
    if (!CanMove()) return;
    // A card pressed just before its turn came is picked up where it lies.
    if (!_gripped) Grip(pointer);

    const Vec2 place = pointer + _offset;
    Owner().SetPosition({place.x, std::max(place.y, Floor()), Owner().Position().z});
    if (place.y < Floor()) return;

    const float height = std::max(place.y - ReleaseLine(), 0.0f);
    Bend->SetAngle(height / kUnitsPerBendDegree);
    Owner().SetEulerAngles({height / kUnitsPerTiltDegree, 180, 0});
}

void CardDrag::OnRelease() {
    if (!CanMove() || Owner().Position().y <= ReleaseLine()) return Cancel();
    SetDefaultState();
    Card->TryHit();
}

void CardDrag::Cancel() {
    SetDefaultState();
    if (CanMove()) TableHost::Current().RebulidMainHand();
}

bool CardDrag::CanMove() const {
    return Card->IsValid() && !Card->IsAnimated();
}

void CardDrag::Grip(Vec2 pointer) {
    Card->CardAnimation->HideShadow();
    TableHost::Current().HideShadowForNextCard(*Card);
    TableHost::Current().HideYourTurn();
    Card->CardAnimation->SetCurl(kPlayCurl);
    _offset = Owner().Position().XY() - pointer;
    _drag = _gripped = true;
}

float CardDrag::ReleaseLine() const {
    return Floor() + Card->HeigthInUnits() / 2;
}

}  // namespace tavik
