/*
 * Plays the turn banner as one sequence of parallel tweens for backdrop, label and scale. Init
 * sets the text and leaves the banner hidden, Show restarts it from transparent, and both ways of
 * hiding end with the backdrop inactive.
 */
#include "table/hud/YourTurn.h"

#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float Frames(int count) {
    return static_cast<float>(count) / 60;
}

/// Fades in, dips twice and fades out.
Tween Pulse(Ref<Graphic> graphic, float dip) {
    return Chain(Fade(graphic, 1, Frames(25)), Fade(graphic, dip, Frames(35)), Fade(graphic, 1, Frames(15)),
                 Fade(graphic, dip, Frames(35)), Fade(graphic, 1, Frames(15)), Fade(graphic, 0, Frames(25)));
}

// Keeps step with Pulse, as both last 150 frames, or 2.5 seconds. The first 6 + 54 frames end with
// the first dip at 25 + 35 = 60, and each growth to 1.01 accompanies a return to full opacity.
Tween Swell(Node& node) {
    return Chain(Scale(node, 1, Frames(6)), Wait(Frames(54)), Scale(node, 1.01f, Frames(15)),
                 Scale(node, 1, Frames(35)), Scale(node, 1.01f, Frames(15)), Scale(node, 1, Frames(25)));
}

}  // namespace

void YourTurn::Init(std::string_view username) {
    Label->SetText(Translate("GamePlay/Table/YourTurn", username));
    HideImmidiately();
}

void YourTurn::Show() {
    _isActive = true;
    BlurImage->SetAlpha(0).SetActive(true);
    Label->SetAlpha(0);
    Label->Owner().SetLocalScale(0.9f);
    _sequence = NewSequence()
                    .Join(Chain(Pulse(BlurImage, 0.9f), Activate(BlurImage->Owner(), false)))
                    .Join(Pulse(Label, 0.5f))
                    .Join(Swell(Label->Owner()))
                    .Ease(ease::Smooth);
}

void YourTurn::Hide() {
    // Without a Show since the last hiding there is nothing to fade.
    if (!std::exchange(_isActive, false)) return;
    constexpr float kSeconds = Frames(20);
    _sequence = NewSequence()
                    .Join(Chain(Fade(BlurImage, 0, kSeconds), Activate(BlurImage->Owner(), false)))
                    .Join(Fade(Ref<Graphic>(Label), 0, kSeconds))
                    .Join(Scale(Label->Owner(), 1, kSeconds))
                    .Ease(ease::Smooth);
}

void YourTurn::HideImmidiately() {
    _isActive = false;
    _sequence.Kill();
    BlurImage->SetActive(false);
}

}  // namespace tavik
