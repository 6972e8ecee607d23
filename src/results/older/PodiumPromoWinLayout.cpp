/*
 * Builds the loading panel and its three promotion panels from one template: a dimmed screen, a
 * picture, a message, an optional middle part and a button. Each panel gets the same set of clips,
 * which find their nodes by the names "Screen" and "Content". Events in the hide clips chain the
 * panels together and end at the podium.
 */
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"
#include "results/older/OlderClips.h"
#include "results/older/PodiumPromoWin.h"
#include "results/older/PodiumView.h"
#include "results/podium/PodiumParts.h"

namespace tavik {
namespace {

/// As wide as the podium's own promotion panels, so that a series message keeps to one line.
constexpr float kContentWidth = 1160, kMarkSize = 60;

// Needs `panel.Animation` to be set. The clips keep a reference to the panel, which lives on the
// same node as their player.
void AddClips(PodiumPromoWin& panel) {
    // The event sits at time 0, so the next view starts to open as this one starts to fade and the
    // two overlap rather than leave the table bare between them.
    const auto leaveFor = [&panel](const char* clip, void (PodiumPromoWin::*next)()) {
        panel.Animation->AddClip(clip, clips::FadeOut("Screen").AddEvent(0, [&panel, next] { (panel.*next)(); }));
    };
    // The content grows from 0.7 to full size in 0.3 s, slightly longer than the 0.25 s fade of
    // the screen around it.
    panel.Animation->AddClip(
        PodiumPromoWin::ShowClip,
        clips::FadeIn("Screen").Animate("Screen/Content", {{0, 0.7f}, {0.3f, 1}}, Clip::UniformScale));
    // Both keys are 1, so nothing is seen to fade; the track still matters because Opacity also
    // activates the screen.
    panel.Animation->AddClip(PodiumPromoWin::ShowImmediatelyClip,
                             Clip().Animate("Screen", {{0, 1}, {clips::kFadeSeconds, 1}}, clips::Opacity));
    leaveFor(PodiumPromoWin::HideClip, &PodiumPromoWin::ShowPodium);
    leaveFor(PodiumPromoWin::HideToPromoStartClip, &PodiumPromoWin::ShowPromoStartImmediately);
    leaveFor(PodiumPromoWin::HideToPromoWinClip, &PodiumPromoWin::ShowPromoWinImmediately);
    leaveFor(PodiumPromoWin::HideToPromoLoseClip, &PodiumPromoWin::ShowPromoLoseImmediately);
}

/// `fill` adds what stands between the message and the button. A panel without it has no button either.
PodiumPromoWin& BuildPanel(Node& canvas, std::string name, PodiumView& podium, void (*fill)(PodiumPromoWin&, Node&)) {
    Node& root = canvas.AddChild(std::move(name)).Stretch();
    auto& panel = root.Add<PodiumPromoWin>();
    panel.Podium = podium;
    panel.Animation = root.Add<ClipPlayer>();
    AddClips(panel);

    // Both names are part of the clip paths in AddClips. Renaming either node means changing those
    // paths too.
    Node& screen = ui::Named("Screen", ui::InputCover(root, 0.75f));
    Node& content = ui::Named("Content", ui::Column(screen, {.Gap = 40, .Across = Align::Center}));
    ui::At(content, align::Center, {}, Vec2{kContentWidth, 0});
    panel.VictoryImage = ui::Art(content, {}, {});
    panel.Congratulations = ui::Text(content, {}, {.Name = "Message", .Size = theme::kHeadingSize, .Centered = true});
    // The loading panel ends here. It has no button and leaves through one of its hide clips.
    if (!fill) return panel;
    fill(panel, content);
    ui::Sized(ui::GoldButton(content, "Common/Continue"), {280, 0}).OnClick(panel, &PodiumPromoWin::Continue);
    return panel;
}

// An empty series of the given length, with no games in its history, so the strip can be drawn
// once at build time.
Node& BuildFreshSeries(Node& content, int games) {
    PromoParams series;
    series.PromoGame = true;
    series.PromoSize = games;
    PromoSeriesView& view = BuildPromoSeries(content, kMarkSize, false);
    view.Set(series, {}, 0);
    return view.Owner();
}

// Both strips are built up front, and SetInfoStart later picks the one to show.
void FillStarted(PodiumPromoWin& panel, Node& content) {
    panel.PromoViewLeague = BuildFreshSeries(content, PromoSeriesView::kLeagueGames);
    panel.PromoViewDivision = BuildFreshSeries(content, PromoSeriesView::kDivisionGames);
}

void FillWon(PodiumPromoWin& panel, Node& content) {
    const podium::LeaguePrize prize = podium::BuildLeaguePrize(content);
    panel.LeagueMark = prize.Mark;
    panel.LeagueName = prize.League;
    panel.DivisionLabel = prize.Division;
}

void FillLost(PodiumPromoWin& panel, Node& content) {
    panel.PromoView = BuildPromoSeries(content, kMarkSize, false);
}

}  // namespace

PodiumPromoWin& BuildOlderPanels(Node& canvas, PodiumView& podium) {
    // Every panel owns the three clips that lead to a promotion panel, but their events
    // dereference PromoStart, PromoWin and PromoLose, which are set on this one alone. Play those
    // clips on no other panel.
    PodiumPromoWin& loading = BuildPanel(canvas, "OlderLoading", podium, nullptr);
    loading.PromoStart = BuildPanel(canvas, "OlderPromoStart", podium, FillStarted);
    loading.PromoWin = BuildPanel(canvas, "OlderPromoWin", podium, FillWon);
    loading.PromoLose = BuildPanel(canvas, "OlderPromoLose", podium, FillLost);
    return loading;
}

}  // namespace tavik
