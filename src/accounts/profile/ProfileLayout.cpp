/*
 * Builds the node tree of the profile pages and stores the nodes in the panel's fields, which the
 * panel's Show methods later fill from a rating. BuildDetails puts the pieces together: standing
 * and boosters in the top band, gifts in the bottom one, achievements in the same content node,
 * and a hidden page of all gifts over them. Nothing here reads a rating, so labels start empty or
 * with a dash, and parts that depend on the player start hidden. The builders must run before the
 * panel is given its first rating, since its methods use most of these fields without a check.
 */
#include "accounts/profile/ProfileLayout.h"

#include "accounts/achievements/AchievementsLayout.h"
#include "accounts/profile/OtherUserProfileView.h"
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/popups/PopupShow.h"
#include "store/gifts/GiftsLayout.h"
#include "store/gifts/UserVirtualGiftsView.h"

namespace tavik {

namespace {

constexpr int kBoosterSlots = 3;
constexpr float kBarHeight = 14;
/// Of the page's height: where the band of the gifts ends, and where that of the standing begins.
constexpr float kGiftsTop = 0.232f, kStandingBottom = 0.638f;

Node& Card(Node& node) {
    return ui::Background(node, theme::kPanel, theme::kPanelRadius).Owner();
}

// Fills the full width between two shares of the parent's height; the zero size delta leaves no
// margin. On a page 1000 units high the gifts take 0 to 232 and the standing 638 to 1000, which
// leaves 406 units between them.
Node& Band(Node& node, float bottom, float top) {
    return node.SetAnchors({0, bottom}, {1, top}).SetSizeDelta({});
}

Label& PointsLabel(Node& row) {
    return ui::Title(row, {}, {.Name = "Points", .Color = theme::kGold, .OneLine = true});
}

// The order of the children matters: "Old" is added after "New" and so lies over it.
// ProfilePanel::ShowProgress gives "New" the longer share, and the part that sticks out past "Old"
// is the change in points.
Graphic& BuildBar(Node& parent, ProfilePanel& panel) {
    Node& track = parent.AddChild("Progress").SetSize({0, kBarHeight});
    ui::Background(track, theme::kText.WithAlpha(0.12f), kRound);
    Shape& newBar = ui::Background(track.AddChild("New"), theme::kSuccess, kRound);
    panel.Progress = track;
    panel.NewProgress = newBar.Owner();
    panel.OldProgress = ui::Background(track.AddChild("Old"), theme::kGold, kRound).Owner();
    return newBar;
}

// Fills four value labels of the panel and returns their captions in the order of the tile calls
// below. A caller that tells the captions apart by index relies on that order.
std::vector<Ref<Label>> BuildStatistics(Node& parent, ProfilePanel& panel) {
    Node& row = ui::Row(parent, {.Gap = theme::kSmallGap, .Even = true});
    std::vector<Ref<Label>> captions;
    const auto tile = [&](const Words& caption) -> Label& {
        Node& column = ui::Column(row, {.Gap = 0, .Padding = 6, .Across = Align::Center})
                           .SetName(ui::NameFor(caption, {}) + "Tile");
        ui::Background(column);
        Label& value = ui::Heading(column, Literal("—"), {.Name = "Value", .OneLine = true});
        captions.emplace_back(ui::Caption(column, caption, {.Size = 17, .OneLine = true}));
        return value;
    };
    panel.Place = tile("MainMenu/Profile/Place");
    panel.GamesTotal = tile("MainMenu/Profile/Games");
    panel.WinsTotal = tile("MainMenu/Profile/Wins");
    // FirstPlace holds a percentage: ShowStanding writes the result of WinPercent into it, while
    // the count of wins goes to WinsTotal.
    panel.FirstPlace = tile("MainMenu/Profile/WinRate");
    return captions;
}

void BuildGiftRow(Node& parent, OtherUserProfileView& panel) {
    Node& card =
        Card(Band(ui::Row(parent, {.Gap = 4, .Padding = {theme::kPadding, 12, theme::kGap, 12}}), 0, kGiftsTop))
            .SetName("Gifts");
    ui::Heading(card, "Popup/Profile/Gifts", {.OneLine = true});
    Button& settings = ui::IconButton(card, "GiftOptions", "tune")
                           .OnClick(card.Add<PopupShow>(PopupType::GiftsSettings), &PopupShow::Show);
    settings.Icon->SetColor(theme::kMuted);

    // The cells share the row, so they widen with the screen.
    Node& row =
        ui::Grow(ui::Sized(ui::Row(card, {.Gap = theme::kSmallGap, .Across = Align::Fill, .Even = true}), {0, 120}));
    // All cells are made here, hidden, so GiftsShortCount must have its value before this runs; a
    // later change to it adds no cells.
    for (int i = 0; i < panel.GiftsShortCount; ++i) {
        panel.UserProfileGiftRowCellViews.emplace_back(
            ui::Hidden(ui::Stretched(BuildReceivedGiftCell(row.AddChild()))));
    }
    const auto notice = [&](const Words& words) -> Node& {
        return ui::Hidden(ui::Stretched(ui::Text(row, words, {.Color = theme::kMuted, .Centered = true}))).Owner();
    };
    // Both notices start hidden, as the cells do, so an unfilled row claims neither that there are
    // no gifts nor that they are disabled.
    panel.NoGiftsLabel = notice("Popup/Profile/NoGifts");
    panel.GiftsDisabledLabel = notice("Popup/Profile/GiftsDisabled");
    panel.OtherGiftsButton = ui::Hidden(ui::IconButton(card, "AllGifts", "chevron_right"))
                                 .OnClick(panel, &OtherUserProfileView::ShowAllUserVirtualGifts)
                                 .Owner();
}

void BuildGiftsPage(Node& page, OtherUserProfileView& panel) {
    Node& cover = Card(ui::Hidden(ui::Stretched(ui::Column(page, {.Padding = theme::kPadding})))).SetName("GiftsPage");
    cover.Add<Blocker>();
    panel.UserVirtualGiftsViewContainer = cover;
    panel.UserVirtualGiftsView = BuildReceivedGifts(cover);
    ui::At(ui::IconButton(cover, "Collapse", "fullscreen_exit"), align::TopRight, {-16, -12})
        .OnClick(panel, &OtherUserProfileView::HideUserVirtualGifts);
}

}  // namespace

// Sets the portrait and the name that ShowMiniProfile writes to. That method also writes
// RatingMini and ChipsMini without a check, so a panel that uses it must get those two elsewhere.
LeaguePortrait BuildIdentity(Node& column, ProfilePanel& panel, float portraitSize) {
    const LeaguePortrait portrait = BuildPortrait(ui::Row(column, {.Along = Align::Center}), portraitSize);
    panel.Avatar = portrait.Avatar;
    panel.LeagueFrameMini = portrait.LeagueFrame;
    panel.LeagueMarkMini = portrait.LeagueMark;
    panel.ScreenNameMini = ui::Title(column, {}, {.Name = "Username", .Centered = true, .OneLine = true});
    return portrait;
}

StandingView BuildStanding(Node& parent, ProfilePanel& panel) {
    Node& card =
        Card(ui::Column(parent, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, 12, theme::kGap, theme::kGap}}))
            .SetName("Standing");
    Node& top = ui::Grow(ui::Row(card, {.Padding = {0, 0, theme::kSmallGap, 0}}));
    panel.LeagueMark = ui::Art(top, {}, {104, 104});
    Node& column = ui::Grow(ui::Column(top, {.Gap = 6}));
    Node& heading = ui::Row(column);
    panel.LegaueName = ui::Grow(ui::Heading(heading, {}, {.Name = "League", .OneLine = true}));
    Node& points = ui::Row(heading, {.Gap = 10});
    const ui::BadgeView change = ui::Named("Change", ui::Badge(points, {}));
    // This is the badge alone, so a change of 0 hides only the badge and the points stay.
    // BuildDetails replaces it with the whole row.
    panel.PointsChangeGO = change.Root;
    panel.PointsChange = change.Text;
    panel.PointsChangeBackground = change.Plate;
    panel.PositiveChange = theme::kSuccess;
    panel.NegativeChange = theme::kDanger;
    panel.Points = PointsLabel(points);

    Graphic& newBar = BuildBar(column, panel);
    Label& division = ui::Caption(column, {}, {.Name = "Division", .OneLine = true});
    // Shares the column with the bar and the division caption, and ShowProgress keeps either those
    // two or the series active.
    panel.PromoSeries = ui::Hidden(BuildPromoSeries(column, 30));
    // BuildStatistics runs as part of this return, after `top` has been added, so its row comes
    // below the league and the bar.
    return {card, points, division, newBar, BuildStatistics(card, panel)};
}

Node& BuildBoosterSlots(Node& parent, ProfilePanel& panel) {
    Node& card = Card(ui::Column(parent, {.Gap = 0, .Padding = {theme::kGap, 20}})).SetName("BoosterSlots");
    ui::Heading(card, "Popup/Boosters/Title", {.Centered = true, .OneLine = true});
    Node& row = ui::Grow(ui::Row(card, {.Gap = 6, .Along = Align::Center}));
    // Slots are hidden until ShowBoosters opens them by paid group. Their order is their number:
    // index 0 shows the booster whose Active is 1.
    for (int slot = 0; slot < kBoosterSlots; ++slot)
        panel.BoosterIcons.emplace_back(ui::Hidden(ui::Art(row, {}, {76, 76})));
    return card;
}

DetailsView BuildDetails(Node& page, Node& overlay, OtherUserProfileView& panel, int achievementIcons) {
    Node& content = page.AddChild().Stretch();
    Node& top = Band(ui::Row(content, {.Gap = 14, .Across = Align::Fill}), kStandingBottom, 1);
    // This must come first: it sets PointsChangeGO to the badge, which is overwritten below, and
    // the view it returns supplies the next fields.
    const StandingView standing = ui::Grow(BuildStanding(top, panel));
    // BuildStanding knows only the base ProfilePanel, which has no field for these two, so it
    // returns them for the caller to store.
    panel.DivisionPlaceText = standing.Division;
    panel.NewProgressImage = standing.NewBar;
    // The points stand beside the badge, or alone.
    panel.PointsChangeGO = ui::Hidden(standing.Points);
    // ShowStanding hides the row of points when the change is 0, and the label inside goes with
    // it. Points2 therefore hangs from the row's parent, where it stays unaffected.
    panel.Points2 = PointsLabel(*standing.Points.Parent());
    // The boosters keep a width of 276 while the standing grows into the rest of the band.
    Node& boosters = ui::Sized(BuildBoosterSlots(top, panel), {276, 0});

    BuildGiftRow(content, panel);
    // Added to `page` after `content`, so that the gifts page covers the standing, the
    // achievements and the short gift row when it opens.
    BuildGiftsPage(page, panel);
    // The card is built before the area because the area is handed it. It hangs from `overlay`,
    // not `page`, so it is not confined to the page's bounds by its parent.
    UserAchievementView& card = BuildAchievementCard(overlay);
    const AchievementsAreaView area = BuildAchievementsArea(content, achievementIcons, card);
    panel.AchievemetnsLabel = area.Count;
    panel.UserAchievementsPanel = area.Band;
    panel.UserAchievementsPanel2 = area.Grid;
    panel.UserAchievementsList = area.List;
    return {boosters, area.Animation, card};
}

}  // namespace tavik
