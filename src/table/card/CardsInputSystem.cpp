#include "table/card/CardsInputSystem.h"

#include "engine/Node.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "table/card/Card.h"
#include "table/card/CardDrag.h"

namespace tavik {
namespace {

CardDrag* CardAt(Vec2 point) {
    const BoxCollider* collider = BoxCollider::At(point);
    return collider && collider->Tag == kCardTag ? collider->Owner().Get<CardDrag>() : nullptr;
}

}  // namespace

void CardsInputSystem::Update() {
    const Input& input = Input::Current();
    if (input.WasPointerPressed() && !input.WasPressOnInterface()) {
        if (_pressed) _pressed->OnRelease();  // let go and pressed again within one frame
        _pressed = CardAt(input.PointerPosition());
        if (_pressed) _pressed->OnPress(input.PointerPosition());
    } else if (_pressed && !_pressed->Drag()) {
        _pressed = nullptr;  // the card has gone back to the pool from under the pointer
    }
    if (!_pressed) return;

    _pressed->OnDrag(input.PointerPosition());
    if (!input.IsPointerHeld()) std::exchange(_pressed, nullptr)->OnRelease();
}

void CardsInputSystem::OnDisable() {
    if (_pressed && _pressed->IsLive()) _pressed->Cancel();
    _pressed = nullptr;
}

}  // namespace tavik
