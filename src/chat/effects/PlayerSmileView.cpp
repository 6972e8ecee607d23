/*
 * Plays a sent smile over a player's picture by scaling its node while fading its image. Both
 * tracks last 2.5 s, so a change to one needs the same change in the other.
 */
#include "chat/effects/PlayerSmileView.h"

#include "core/ui/CurveTimeline.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {

void PlayerSmileView::ShowSmile(const Sprite& sprite) {
    if (!sprite) return;
    Normalizer->Normalize(sprite);
    Play();
}

void PlayerSmileView::Play() {
    constexpr float kFadeSeconds = 0.1667f;
    Rect->SetLocalScale(0).SetActive(true);
    Image->SetColor(kWhite.WithAlpha(0));
    // The burst to 1.8 starts at about 2.17 s and the fade-out at 2.33 s, so the smile disappears
    // while still growing. Its node stays active, fully transparent, until SetDefaultState.
    _sequence =
        NewSequence()
            .Join(Chain(Scale(Rect, 0.9f, 0.4f).Ease(ease::Bezier(0, 0, 0.61f, 1)),
                        Scale(Rect, 1.05f, 1.7667f).Ease(ease::Bezier(0, 0, 0.235f, 1)),
                        Scale(Rect, 1.8f, 0.3333f).Ease(ease::Bezier(0.85f, 0, 1, 1))))
            .Join(Chain(Fade(Image, 1, kFadeSeconds), Wait(2.1666f), Fade(Image, 0, kFadeSeconds)).Ease(ease::Linear));
}

void PlayerSmileView::SetDefaultState() {
    KillAnimations();
    Rect->SetActive(false);
}

}  // namespace tavik
