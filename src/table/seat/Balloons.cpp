/*
 * Animates the balloons beside a seat, with bids and phrases sharing one pop-up. Each `Show` fills
 * in its texts first and then calls `PopUp` with the final width, which for a phrase is measured
 * from those texts. A phrase can be made immutable: it then gets no timed fade and blocks ordinary
 * phrases until `Hide` or `SetDefaultState` clears the flag.
 */
#include "table/seat/Balloons.h"

#include "base/Log.h"
#include "core/audio/Sound.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

/// Seconds in one unit of the times below.
constexpr float kTimeScale = 0.7f;
constexpr float kPopTime = 0.166f;
constexpr float kOvershootTime = 0.0996f;
// The bid balloon settles a little faster than the phrase balloon.
constexpr float kOrderSettleTime = 0.064f;
constexpr float kPhraseSettleTime = 0.0664f;
constexpr float kStayTime = 3;
constexpr float kFadeTime = 1.66f;
constexpr float kLifeTime = 6;
constexpr float kHideTime = 2;

/// The dash of a pass sits lower in its line than a digit.
constexpr float kDashLift = 2;

}  // namespace

void BalloonAnimator::PopUp(float width, bool lasting, float settleTime) {
    const float height = BalloonsRect->SizeDelta().y;
    // Starts from a speck at the narrow width, so a balloon that is shown again grows anew instead
    // of from where it stood.
    BalloonsRect->SetLocalScale(0.01f).SetSizeDelta({StartRectWidth, height});
    AlphaGroup->SetAlpha(0);
    Container->SetActive(true);

    // The time scale turns units into seconds: 1 / 0.7 plays the sequence faster, so a stay of 3
    // units lasts 2.1 s.
    _sequence = NewSequence()
                    .Join(Chain(Scale(BalloonsRect, 1, kPopTime).Ease(ease::OutQuad),
                                Scale(BalloonsRect, 1.1f, kOvershootTime), Scale(BalloonsRect, 1, settleTime)))
                    .Join(Fade(AlphaGroup, 1, kPopTime))
                    .Insert(0.06f, Resize(BalloonsRect, {width, height}, 0.083f))
                    .Ease(ease::Smooth)
                    .TimeScale(1 / kTimeScale);
    if (lasting) return;
    // The fade starts at 3.166 units and ends at 4.826; the container goes off at 6, well after
    // the balloon has become invisible.
    _sequence.Insert(kPopTime + kStayTime, Fade(AlphaGroup, 0, kFadeTime))
        .Insert(kLifeTime, Activate(Container, false));
}

void BalloonAnimator::Hide() {
    _sequence = NewSequence()
                    .Join(Fade(AlphaGroup, 0, kFadeTime).Ease(ease::Smooth))
                    .Insert(kHideTime, Activate(Container, false))
                    .TimeScale(1 / kTimeScale);
}

// Kills the sequence first, so that no deactivation still pending in it can switch off a balloon
// shown later.
void BalloonAnimator::SetDefaultState() {
    _sequence.Kill();
    Container->SetActive(false);
}

void BalloonAnimator::PlaySound() {
    sound::Play("balloons");
}

void BalloonOrderAnimator::Show(int order) {
    TextMesh->SetText(order == 0 ? "–" : std::to_string(order));
    TextMesh->Owner().SetAnchoredY(order == 0 ? kDashLift : 0);
    PopUp(EndRectWidth, false, kOrderSettleTime);
    PlaySound();
}

void BalloonPhraseAnimator::Show(const std::string& name, const std::string& message) {
    if (!_isImmutable) Say(name, message);
}

void BalloonPhraseAnimator::ShowImmutable(const std::string& name, const std::string& message) {
    // Set before `Say`, which reads the flag to decide on a lasting balloon and on the sound.
    _isImmutable = true;
    Say(name, message);
}

void BalloonPhraseAnimator::Hide() {
    _isImmutable = false;
    BalloonAnimator::Hide();
}

void BalloonPhraseAnimator::SetDefaultState() {
    _isImmutable = false;
    BalloonAnimator::SetDefaultState();
}

void BalloonPhraseAnimator::Say(const std::string& name, const std::string& message) {
    if (message.empty()) return log::Error("Error. Chat phrase not found.");
    TextMesh1->SetText(name.empty() ? "" : name + ":");
    TextMesh2->SetRichText(name.empty() ? message : " " + message);

    // The two texts meet where their nodes are, and are centred in the body as one line.
    const float nameWidth = TextMesh1->PreferredSize(0).x;
    const float phraseWidth = TextMesh2->PreferredSize(0).x;
    // With a name 60 wide and a phrase 100 wide both nodes go to -20: the name reaches left to -80
    // and the phrase right to 80.
    for (const auto& text : {TextMesh1, TextMesh2}) text->Owner().SetAnchoredX((nameWidth - phraseWidth) / 2);

    PopUp(AdditionalEndRectWidth + nameWidth + phraseWidth, _isImmutable, kPhraseSettleTime);
    if (_isImmutable) PlaySound();  // the chat plays its own
}

}  // namespace tavik
