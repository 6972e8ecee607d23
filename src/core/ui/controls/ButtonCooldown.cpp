/*
 * Runs one linear count from 0 to 1 that drives both pictures in opposite directions, and gives
 * the button back when it completes.
 */
#include "core/ui/controls/ButtonCooldown.h"

#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"

namespace tavik {

void ButtonCooldown::Run() {
    const auto show = [this](float share) {
        CooldownImage->SetFillAmount(1 - share);
        ButtonImage->SetFillAmount(share);
    };
    RelatedButton->SetInteractable(false);
    CooldownImage->SetActive(true);
    show(0);
    _sequence = Play(Count(0, 1, Duration, show).Ease(ease::Linear).OnComplete([this] {
        RelatedButton->SetInteractable(true);
        CooldownImage->SetActive(false);
    }));
}

void ButtonCooldown::Stop() {
    _sequence.Kill();
    ButtonImage->SetFillAmount(1);
    CooldownImage->SetActive(false);
}

// Sets the resting look, unless a cooldown begun before `Start` is already running, which `Stop`
// would kill.
void ButtonCooldown::Start() {
    if (!_sequence.IsActive()) Stop();
}

}  // namespace tavik
