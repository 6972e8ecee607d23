/*
 * Animates the store's opening, closing and tab changes, keeping the running animation in
 * _sequence. Show puts up the current tab at once, then fades in the background and slides in the
 * rows of goods; Hide plays the way back and deactivates the content at the end. Tabs are numbered
 * from 1, so tab n is Tabs[n - 1], and _tab changes only in UpdateTabs, after HasTab has agreed.
 */
#include "store/screens/StoreAnimations.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/ui/CurveTimeline.h"
#include "core/ui/screen/BlurHelper.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"

namespace tavik {
namespace {

constexpr float kSeconds = 1.0f / 6;
constexpr float kRowStagger = 1.0f / 30;
// Show subtracts a stagger for each row: row 0 starts at 4/30 s and row 1 at 3/30 s. The start
// stays at zero or above for up to five rows.
constexpr float kFirstRowStart = 4 * kRowStagger;
constexpr float kTabsXWithOffer = -47.4f, kTabsX = 11.2f;
constexpr Color kChosenTabColor{0.9372549f, 0.9490196f, 0.9764706f};
constexpr Color kOtherTabColor = kWhite.WithAlpha(0.5f);

float BelowScreen() {
    return -CameraScaler::ReferenceHeightInUnit2 * CameraScaler::HeightExpandScale();
}

}  // namespace

void StoreAnimations::ShowImmediately() {
    Show();
    // Jumps to the end of the sequence, so the store ends up as it would after the animation.
    _sequence.Complete();
}

void StoreAnimations::Show() {
    if (std::exchange(_isOpened, true)) return;
    Content->SetActive(true).GetOrAdd<CanvasGroup>().BlocksRaycasts = true;
    // The offer's tab may have been taken away since it was last open, in which case the first tab
    // is shown.
    ShowTabImmediately(HasTab(_tab) ? _tab : 1);
    Background->SetAlpha(0);
    _sequence =
        NewSequence().Join(Fade(Background, 1, kSeconds).Ease(ease::Linear)).Join(BlurHelper->Blur(true, kSeconds));

    for (int i = 0; i < CountOf(RowsGroups); ++i) {
        CanvasGroup& row = RowsGroups[i]->SetAlpha(0);
        row.Owner().SetAnchoredY(BelowScreen());
        _sequence.Insert(kFirstRowStart - kRowStagger * static_cast<float>(i),
                         Together(SlideY(row.Owner(), 0, kSeconds).Ease(ease::Bezier(0.002f, 0, 0.154f, 1.2f)),
                                  Fade(row, 1, kSeconds).Ease(ease::Bezier(1, 0, 0.954f, 0.78f))));
    }
}

void StoreAnimations::Hide() {
    _isOpened = false;
    Content->GetOrAdd<CanvasGroup>().BlocksRaycasts = false;
    // The goods page is missing from this fade because its rows fade one by one below.
    _sequence = NewSequence()
                    .Join(Together(Fade(Background, 0, kSeconds), Fade(Tabs[1].Group, 0, kSeconds),
                                   Fade(Tabs[2].Group, 0, kSeconds))
                              .Ease(ease::Linear))
                    .Join(BlurHelper->Blur(false, kSeconds))
                    .OnComplete([this] { Content->SetActive(false); });

    for (int i = 0; i < CountOf(RowsGroups); ++i) {
        CanvasGroup& row = *RowsGroups[i];
        _sequence.Insert(
            kRowStagger * static_cast<float>(i),
            Together(SlideY(row.Owner(), BelowScreen(), kSeconds).Ease(ease::Bezier(0.537f, -0.2f, 0.58f, 0.58f)),
                     Fade(row, 0, kSeconds).Ease(ease::Bezier(0.18f, 0.31f, 0.646f, 0.77f))));
    }
}

void StoreAnimations::HideImmediately() {
    _isOpened = false;
    // Killed rather than left to run, so the animation can't go on changing what is set here.
    _sequence.Kill();
    Content->SetActive(false);
    BlurHelper->SetBlurred(false);
}

void StoreAnimations::ShowTab(int tab) {
    // A tab chosen while an animation plays is dropped, not queued.
    if (_sequence.IsPlaying() || !HasTab(tab)) return;
    UpdateTabs(tab);
    _sequence = NewSequence().Ease(ease::Linear).OnComplete([this] { ShowTabImmediately(_tab); });
    for (int i = 0; i < CountOf(Tabs); ++i) {
        // All pages must be active for the cross-fade, but only the new one takes input. When it
        // ends, ShowTabImmediately deactivates the others.
        Tabs[i].Group->SetActive(true);
        Tabs[i].Group->BlocksRaycasts = i + 1 == tab;
        _sequence.Join(Fade(Tabs[i].Group, i + 1 == tab ? 1 : 0, kSeconds));
    }
}

void StoreAnimations::ShowTabImmediately(int tab) {
    if (!HasTab(tab)) return;
    if (tab == kOfferTab) log::Info("ShowTab3Immediately");
    UpdateTabs(tab);
    for (int i = 0; i < CountOf(Tabs); ++i) {
        const bool chosen = i + 1 == tab;
        Tabs[i].Group->BlocksRaycasts = chosen;
        Tabs[i].Group->SetAlpha(chosen ? 1 : 0).SetActive(chosen);
    }
}

void StoreAnimations::UpdateTabs(int tab) {
    if (!HasTab(tab)) return;
    _tab = tab;
    for (int i = 0; i < CountOf(Tabs); ++i) {
        const bool chosen = i + 1 == tab;
        Tabs[i].Button->SetInteractable(!chosen);
        Tabs[i]
            .Button->Caption->SetWeight(chosen ? FontWeight::Medium : FontWeight::Regular)
            .SetColor(chosen ? kChosenTabColor : kOtherTabColor);
        Tabs[i].Underline->SetActive(chosen);
    }
}

void StoreAnimations::UpdateStarterTab(bool allowed) {
    const Button& label = *Tabs[kOfferTab - 1].Button;
    // The button does not count as active in the hierarchy while the store is closed, so no
    // animation starts then; the next Show falls back to the first tab.
    if (!allowed && label.Owner().IsActiveInHierarchy()) ShowTab(1);
    label.SetActive(allowed);
    TabsRect->SetAnchoredX(allowed ? kTabsXWithOffer : kTabsX);
}

bool StoreAnimations::HasTab(int tab) const {
    // Asks for the button's own state, not the hierarchy's, because Show and hidden parents must
    // not affect which tabs exist. Tab 0 is refused before the array is read.
    return tab >= 1 && tab <= CountOf(Tabs) && Tabs[tab - 1].Button->Owner().IsActive();
}

}  // namespace tavik
