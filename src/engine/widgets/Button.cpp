#include "engine/widgets/Button.h"

#include "engine/Node.h"
#include "engine/draw/Graphic.h"

namespace tavik {
namespace {

/// How much of its longer side a held button loses.
constexpr float kSinkUnits = 5;
constexpr float kDeepestSink = 0.92f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    _pressCounts = _isHeld = IsUsable();
    if (!_isHeld) return;
    if (Highlight) Highlight->SetEnabled(true);
    if (SinksWhenPressed) {
        const Vec2 size = Owner().Size();
        _restScale = Owner().LocalScale();
        _sunkScale = _restScale * std::max(1 - kSinkUnits / std::max(size.x, size.y), kDeepestSink);
        Owner().SetLocalScale(*_sunkScale);
    }
    Pressed.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_pressCounts, false) && IsUsable()) Activate();
}

void Button::LetGo() {
    if (!std::exchange(_isHeld, false)) return;
    if (Highlight) Highlight->SetEnabled(false);
    // An animation that has scaled the node meanwhile knows better.
    if (std::exchange(_sunkScale, std::nullopt) == Owner().LocalScale()) Owner().SetLocalScale(_restScale);
    Released.Raise();
}

}  // namespace tavik
