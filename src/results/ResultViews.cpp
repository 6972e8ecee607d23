/*
 * Builds the podium, the interstitial and the two score sheets under one canvas and wires them
 * together. The podium and the visible sheet share one panel, whose button switches between them.
 * When one of the result screens announces that it is opening, the visible sheet is hidden at
 * once.
 */
#include "results/ResultViews.h"

#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "results/podium/GameDonePrepare.h"
#include "results/podium/PodiumTotal.h"
#include "results/sheet/ScoreListAnimations.h"
#include "results/sheet/ScoreView.h"
#include "results/sheet/TutorialScoreList.h"

namespace tavik {
namespace {

/// One button brings the sheet over the podium and takes it away again.
void ConnectSwitch(PodiumTotal& podium, ScoreView& sheet) {
    ScoreListAnimations& panel = *sheet.ScoreListAnimations;
    podium.ScoreListAnimations = panel;
    panel.BackToPodiumButton->GetInChildren<Button>()->OnClick(sheet, [&] {
        // The label's active state is the only record of which view is up, so no separate flag has
        // to be kept in step. Podium and sheet are switched together in both branches.
        if (panel.ShowResultsLabel->IsActive()) {
            podium.HideScoreList();
            sheet.HideWithoutBlur();
        } else {
            podium.ShowScoreList();
            sheet.ShowWithoutBlur();
        }
    });
}

}  // namespace

void ResultViews::OnOpening(const Callback<>& closeOverlays) const {
    Podium.Opening.Subscribe(closeOverlays);
    Interstitial.Opening.Subscribe(closeOverlays);
    // The promotion panels announce their own opening, so each needs a subscription besides the
    // interstitial's.
    for (const auto& panel :
         {Interstitial.GameDonePromoStart, Interstitial.GameDonePromoWin, Interstitial.GameDonePromoLose}) {
        panel->Opening.Subscribe(closeOverlays);
    }
}

ResultViews BuildResultViews(Node& canvas) {
    // Added before the podium, so that it comes earlier among the canvas's children. The
    // interstitial goes inside it but is built later, as it needs the finished podium.
    Node& underPodium = canvas.AddChild("GameDone").Stretch();
    PodiumTotal& podium = BuildPodium(canvas);
    GameDonePrepare& interstitial = BuildInterstitial(underPodium, podium);

    ScoreView& share = BuildSharedScoreView(canvas);
    ScoreView& sheet = BuildScoreView(canvas, share);
    ConnectSwitch(podium, sheet);
    Node& tutorial = BuildTutorialScoreList(*sheet.ScoreListAnimations->Container2).Owner();

    const ResultViews views{sheet, share, tutorial, podium, interstitial};
    views.OnOpening({sheet, &ScoreView::HideImmediately});
    return views;
}

}  // namespace tavik
