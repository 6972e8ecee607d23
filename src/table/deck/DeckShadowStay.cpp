/*
 * Shows the shadow for a stack of six cards or more, fading it in from a third of its resting
 * alpha, and hides it again.
 */
#include "table/deck/DeckShadowStay.h"

#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr int kFewestCards = 6;
constexpr Vec2 kShift{-14.68549f, -26.7f};
constexpr float kRestAlpha = 1 / 5.2f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void DeckShadowStay::Activate(int cardsCount, bool shift, Vec3 lastCardPosition, Vec3 lastCardRtation) {
    spriteRenderer->SetActive(cardsCount >= kFewestCards);
    if (cardsCount < kFewestCards) return;
    if (shift) {
        Owner().SetLocalPosition(WithZ(lastCardPosition.XY() + kShift, Owner().LocalPosition().z));
        // The stack lays its cards with a half turn about y, so the card's z angle is negated for
        // the shadow.
        Owner().SetLocalEulerAngles({0, 0, -lastCardRtation.z});
    }
    spriteRenderer->SetAlpha(kRestAlpha / 3);
    _fade = Play(Fade(spriteRenderer, kRestAlpha, kFadeSeconds).Ease(ease::Linear));
}

void DeckShadowStay::Deactivate() {
    _fade.Kill();
    spriteRenderer->SetActive(false);
}

}  // namespace tavik
