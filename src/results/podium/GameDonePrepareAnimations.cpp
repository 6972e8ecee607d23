/*
 * Moves a band through its entrance and its hand-over. Show plays the entrance, while
 * ShowImmediately sets the end state without a sequence. ToPodium and ToPanel go through WhenIdle,
 * then widen the band and call the next screen shortly before the growth ends. Restart stores each
 * new sequence in _sequence, which is how WhenIdle knows whether one still runs.
 */
#include "results/podium/GameDonePrepareAnimations.h"

#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Tweens.h"
#include "results/podium/PodiumTotalAnimations.h"

namespace tavik {
namespace {

constexpr float kTitleSeconds = 0.567f;

}  // namespace

void GameDonePrepareAnimations::Show() {
    BlurHelper->SetBlurred(false);
    Container->SetActive(true);
    ResultTitle->SetLocalScale(0.1f);
    ContentGroup->SetAlpha(0);
    // The title overshoots to 1.05 at 0.167 and settles at 1 at 0.2, just when the content begins
    // to fade in. The blur lasts until 0.5 and so sets the length of the entrance.
    Restart()
        .Insert(0, BlurHelper->Blur(true, 0.5f).Ease(ease::OutQuad))
        .Insert(0, Chain(Scale(ResultTitle, 1.05f, 0.167f), Scale(ResultTitle, 1, 0.033f)))
        .Insert(0.2f, Fade(ContentGroup, 1, 0.05f));
}

void GameDonePrepareAnimations::ShowImmediately() {
    Container->SetActive(true);
    BlurHelper->SetBlurred(true);
    BlurHelper->BlackoutValue = 1;
    ContentGroup->SetAlpha(1);
}

void GameDonePrepareAnimations::ToPodium(Callback<> showPodium) {
    WhenIdle([this, showPodium] {
        // The podium is called at 0.533, while the band still grows until 0.567. The title and
        // content are switched off only at 0.667, after both.
        Widen({CameraScaler::GetHeightInUnitExpand(), PodiumTitleY()}, 0.117f, kTitleSeconds)
            .InsertCallback(0.533f, showPodium)
            .Insert(0.667f, Activate(ResultTitle, false))
            .Insert(0.667f, Activate(ContentGroup->Owner(), false));
    });
}

void GameDonePrepareAnimations::ToPanel(ResultBand band, Callback<> showPanel) {
    WhenIdle([this, band, showPanel] {
        // The panel comes at 0.917 and this band goes at the end, 0.95, so for a moment both are
        // there and no gap opens between them.
        Widen(band, 0.5f, 0.95f).InsertCallback(0.917f, showPanel).AppendCallback([this] {
            Container->SetActive(false);
            BlurHelper->DisableBlur();
        });
    });
}

Tween GameDonePrepareAnimations::Restart() {
    return _sequence = NewSequence().Ease(ease::Smooth);
}

void GameDonePrepareAnimations::WhenIdle(std::function<void()> handOver) {
    if (!_sequence.IsPlaying()) return handOver();
    _sequence.OnComplete(std::move(handOver));
}

Tween GameDonePrepareAnimations::Widen(ResultBand band, float fadeSeconds, float growSeconds) {
    // Its button must not start the hand-over a second time.
    ContentGroup->BlocksRaycasts = false;
    return Restart()
        .Insert(0, Fade(ContentGroup, 0, fadeSeconds))
        .Insert(0, Resize(BlurRect, {0, band.Height}, growSeconds))
        .Insert(0, Resize(BlackoutRect, {0, band.Height}, growSeconds))
        .Insert(0, SlideY(ResultTitle, band.TitleY, kTitleSeconds));
}

}  // namespace tavik
