/*
 * Moves the achievements area between its collapsed and expanded faces. The background's anchors
 * are tweened while one canvas group fades out and the other fades in, and `_isOpen` turns a
 * repeated Show or Hide into a no-op. The choice between grid and list is separate and takes
 * effect at once.
 */
#include "accounts/achievements/AchievementsAnimation.h"

#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Tweens.h"

namespace tavik {

void AchievementsAnimation::Show() {
    if (std::exchange(_isOpen, true)) return;
    // Each expansion starts on the grid, even if the list was chosen last time.
    ShowGridContent();
    Move(AnchorMinFull, AnchorMaxFull, *Content1, *Content2, 0.1f);
}

void AchievementsAnimation::Hide() {
    if (std::exchange(_isOpen, false)) Move(AnchorMinMini, AnchorMaxMini, *Content2, *Content1, 0.3f);
}

void AchievementsAnimation::HideImmediately() {
    _isOpen = false;
    // Stopped first, so that a move still running cannot overwrite the collapsed state set below.
    _sequence.Kill();
    Content1->SetAlpha(1).SetActive(true);
    Content2->SetAlpha(0).SetActive(false);
    Backgroud->SetAnchors(AnchorMinMini, AnchorMaxMini).SetSizeDelta({}).SetAnchoredPosition({});
}

void AchievementsAnimation::Move(Vec2 anchorMin, Vec2 anchorMax, CanvasGroup& leaving, CanvasGroup& coming,
                                 float fadeInShare) {
    leaving.SetAlpha(1).SetActive(true);
    coming.SetAlpha(0).SetActive(true);
    const Tween grow = Together(Resize(Backgroud, {}, TimeScale), SlideY(Backgroud, 0, TimeScale),
                                MoveAnchors(Backgroud, anchorMin, anchorMax, TimeScale));
    // With a TimeScale of 0.4 the old face fades from 0.08 to 0.12 and the new one starts at 0.36,
    // before the outer ease bends these times. The old face is switched off last, after both
    // fades.
    _sequence = NewSequence()
                    .Insert(0, grow.Ease(ease::InOutCubic))
                    .Insert(0.2f * TimeScale, Fade(leaving, 0, 0.1f * TimeScale))
                    .Insert(0.9f * TimeScale, Fade(coming, 1, fadeInShare * TimeScale))
                    .Append(Activate(leaving.Owner(), false))
                    .Ease(ease::InQuad);
}

void AchievementsAnimation::ChooseList(bool list) {
    ShowListButton->SetActive(!list);
    ShowGridButton->SetActive(list);
    ListContent->SetActive(list);
    GridContent->SetActive(!list);
}

}  // namespace tavik
