/*
 * Builds the interstitial and its three promotion panels on one common band. BuildBand makes what
 * they share: the input cover, blur, blackout, message column and title, all wired to the panel
 * and its animations. Each promotion builder adds its own parts to the column and finishes with a
 * button that calls ToPodium. The interstitial has no button and moves on through LeadOn.
 */
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"
#include "core/ui/screen/BlurHelper.h"
#include "results/podium/GameDonePrepare.h"
#include "results/podium/GameDonePrepareAnimations.h"
#include "results/podium/PodiumParts.h"
#include "results/podium/PodiumTotal.h"

namespace tavik {
namespace {

constexpr float kTitleHalfHeight = 40, kContentWidth = 1160, kSeriesMarkSize = 60;

Node& BuildStrip(Node& parent, float height) {
    // Anchored to both sides, the strip takes its parent's width, so its own width is 0. Widen
    // passes the same 0 and changes only the height.
    return parent.AddChild().SetAnchors(align::Left, align::Right).SetSizeDelta({0, height});
}

/// Its content is a column between the title and the band's lower edge.
GameDonePrepare& BuildBand(Node& parent, std::string name, ResultBand band, PodiumTotal& podium) {
    Node& root = ui::Named(std::move(name), ui::InputCover(parent));
    auto& panel = root.Add<GameDonePrepare>();
    auto& motion = root.Add<GameDonePrepareAnimations>();
    panel.Animations = motion;
    panel.Podium = podium;

    // The container is the root, so switching it off hides the whole band.
    motion.Container = root;
    motion.BlurRect = BuildStrip(root, band.Height);
    motion.BlurHelper = BuildBlurBackdrop(*motion.BlurRect);
    motion.BlackoutRect = ui::Background(BuildStrip(root, band.Height), theme::kInk.WithAlpha(0.7f), 0).Owner();

    // Heights are measured from the middle of the band. The interstitial is 220 high with its
    // title at 34, so top is 34 - 40 = -6 and bottom is kGap - 110, which leaves 104 - kGap for
    // the content.
    const float top = band.TitleY - kTitleHalfHeight, bottom = theme::kGap - band.Height / 2;
    Node& content = ui::Column(root, {.Gap = 32, .Along = Align::Center, .Across = Align::Center});
    ui::At(content, align::Center, {0, (top + bottom) / 2}, Vec2{kContentWidth, top - bottom});
    motion.ContentGroup = content.Add<CanvasGroup>();
    panel.Congratulations = ui::Text(content, {}, {.Name = "Message", .Size = theme::kHeadingSize, .Centered = true});

    // The title is a child of the root and not of the content, so it stays visible and can slide
    // while the content fades out.
    panel.ResultTitle = podium::BuildTitle(root);
    motion.ResultTitle = panel.ResultTitle->Owner().SetAnchoredY(band.TitleY);
    return panel;
}

Node& ContentOf(const GameDonePrepare& panel) {
    return panel.Animations->ContentGroup->Owner();
}

// The builders call this last, which puts the button at the foot of the column.
GameDonePrepare& LeadingToPodium(GameDonePrepare& panel) {
    ui::Sized(ui::GoldButton(ContentOf(panel), "Common/Continue"), {280, 0}).OnClick(panel, &GameDonePrepare::ToPodium);
    return panel;
}

GameDonePrepare& BuildStarted(Node& parent, PodiumTotal& podium) {
    GameDonePrepare& panel = BuildBand(parent, "PromoStart", kPromoStartBand, podium);
    panel.PromoSeriesView = BuildPromoSeries(ContentOf(panel), kSeriesMarkSize, false);
    return LeadingToPodium(panel);
}

GameDonePrepare& BuildWon(Node& parent, PodiumTotal& podium) {
    GameDonePrepare& panel = BuildBand(parent, "PromoWin", kPromoEndBand, podium);
    const podium::LeaguePrize prize = podium::BuildLeaguePrize(ContentOf(panel));
    panel.LeagueMark = prize.Mark;
    panel.LeagueName = prize.League;
    panel.DivisionName = prize.Division;
    return LeadingToPodium(panel);
}

GameDonePrepare& BuildLost(Node& parent, PodiumTotal& podium) {
    GameDonePrepare& panel = BuildBand(parent, "PromoLose", kPromoEndBand, podium);
    // BuildBand has already put the message into the column; index 0 moves the flag ahead of it.
    ui::Emblem(ContentOf(panel), "flag", 104, theme::kMuted).SetSiblingIndex(0);
    panel.PromoSeriesView = BuildPromoSeries(ContentOf(panel), kSeriesMarkSize, false);
    return LeadingToPodium(panel);
}

}  // namespace

GameDonePrepare& BuildInterstitial(Node& parent, PodiumTotal& podium) {
    GameDonePrepare& interstitial = BuildBand(parent, "Interstitial", kInterstitialBand, podium);
    // The panels are siblings of the interstitial. As its children they would vanish when ToPanel
    // switches its container off.
    interstitial.GameDonePromoStart = BuildStarted(parent, podium);
    interstitial.GameDonePromoWin = BuildWon(parent, podium);
    interstitial.GameDonePromoLose = BuildLost(parent, podium);
    return interstitial;
}

}  // namespace tavik
