/*
 * Builds the node tree of the older podium, its ladder rows and its clips, and hands each part to
 * the PodiumView that fills it later. Two sibling roots, one for rated games and one for the rest,
 * start hidden, and the entrance clip of the chosen one activates it. The clips address nodes by
 * path, so the names given here must agree with the paths in Entrance and AddClips.
 */
#include "accounts/achievements/AchievementsLayout.h"
#include "core/ui/Kit.h"
#include "results/older/OlderClips.h"
#include "results/older/PodiumLadderItem.h"
#include "results/older/PodiumView.h"
#include "results/podium/PodiumParts.h"

namespace tavik {
namespace {

constexpr float kPedestalsScale = 0.72f, kLeftX = -214, kRightX = 434, kRightWidth = 400;
constexpr float kListWidth = 560, kListRowHeight = 72;
// The second value is how far the content moves along Y while the score list is shown.
constexpr float kNamesLift = 20, kOutOfTheWayY = 1100;

/// Returns the label for the value.
Label& BuildDetailLine(Node& block, Words words, std::string name) {
    Node& line = ui::Row(block);
    // The caption takes the spare width, which pushes the value to the far end of the line.
    ui::Grow(ui::Text(line, std::move(words), {.Size = 20, .Color = theme::kMuted, .OneLine = true}));
    return ui::Text(line, {}, {.Name = std::move(name), .Size = 20, .Weight = FontWeight::Medium});
}

void BuildDetails(Node& panel, PodiumView& podium) {
    const auto term = [](std::string_view name) { return fmt::format("GamePlay/Podium/Details/{}", name); };
    // Builds an icon with a message and hides it, since SetDetails decides which block to show.
    // The name serves both as the node's name and as the last part of the text's key.
    const auto notice = [&](std::string_view name, std::string_view icon, Color color) -> Node& {
        Node& row = ui::Named(std::string(name), ui::Row(panel));
        ui::Icon(row, icon, 40, color);
        ui::Grow(ui::Text(row, term(name), {.Name = "Message", .Size = 20}));
        return ui::Hidden(row);
    };
    podium.DetalizationJumpUpLeague = notice("JumpUpLeague", "emoji_events", theme::kGold);
    podium.DetalizationJumpUpDivision = notice("JumpUpDivision", "trending_up", theme::kSuccess);
    podium.DetalizationPromo = notice("Promo", "flag", theme::kGold);
    podium.DetalizationPromoLoose = notice("PromoLoose", "flag", theme::kMuted);
    podium.DetalizationDeflation = notice("Deflation", "trending_down", theme::kDanger);

    Node& usual = ui::Named("Usual", ui::Column(panel, {.Gap = 2}));
    podium.DetalizationUsual = usual;
    // The caption is left without words because SetDetails writes one that depends on the place.
    podium.PointsWinnerValue = BuildDetailLine(usual, {}, "ForPlace");
    // BuildDetailLine returns only the value's label, so the caption is looked up here, as the
    // first label in the block. Adding another label ahead of this line would make the lookup find
    // that one instead.
    podium.PointsWinnerLabel = usual.GetInChildren<Label>();
    podium.PointsBonusValue = BuildDetailLine(usual, term("Bonus"), "ForBonuses");
    podium.PointsBoosterValue = BuildDetailLine(usual, term("Boosters"), "ForBoosters");
    podium.PointsTotalValue = BuildDetailLine(usual, term("Total"), "Rating");
    // Added to the panel and not to `usual`, so the chips stay visible when a notice replaces the
    // itemised points.
    podium.ChipsTotalValue = BuildDetailLine(panel, term("Chips"), "ChipsWon");
}

void BuildLadder(Node& panel, PodiumView& podium) {
    Node& header = ui::Row(panel, {.Gap = theme::kSmallGap});
    podium.LeagueMark = ui::Art(header, {}, {40, 40});
    podium.LeagueLabel = ui::Grow(ui::Text(header, {}, {.Name = "League", .OneLine = true}));
    // FocusOwnRow computes the scroll from kLadderHeight and PodiumLadderItem::kHeight alone. A
    // gap between the rows or another height here would put the own row off centre.
    podium.LadderScroll =
        ui::Named("Ladder", ui::Sized(ui::ScrollColumn(panel, {.Gap = 0}), {0, PodiumView::kLadderHeight}));
    podium.LadderRoot = podium.LadderScroll->Content();
}

/// Here the bonus button is a small one beside the name, which steps aside for it.
void ReplaceAdsButtons(PodiumView& podium) {
    // Runs after BuildPedestals, whose buttons and name containers it uses.
    for (int k = 0; k < kSeatCount; ++k) {
        podium.AdsBonusButtons[k]->Destroy();
        Button& button = ui::RoundButton(*podium.NamesContainers[k], "AdsBonus", "ondemand_video", 68);
        button.TargetGraphic->SetColor(theme::kGold);
        button.Icon->SetColor(theme::kInk);
        ui::At(button, align::BottomRight, {68, 0}).OnClick(podium, &PodiumView::ShowAds);
        // The slot now refers to the new button, so code that reads AdsBonusButtons, such as
        // SetRating, sees this one and not the destroyed one. It starts hidden.
        podium.AdsBonusButtons[k] = ui::Hidden(button.Owner());
    }
}

void BuildRating(Node& content, PodiumView& podium) {
    // "RatingGame" is the name that the show clips pass to Entrance; the root stays inactive until
    // one of them plays.
    Node& root = ui::Hidden(content.AddChild("RatingGame"));
    // Position and scale apply to the pedestals' own node, so the achievements and the side panel
    // keep their full size.
    BuildPedestals(root, podium, {}).SetAnchoredPosition({kLeftX, -70}).SetLocalScale(kPedestalsScale);
    ReplaceAdsButtons(podium);
    // This podium lifts its names less for what stands beneath them.
    for (const Ref<Node>& names : podium.NamesContainers) {
        // The lift is added to the height already set, so it has to run just once for each
        // container.
        names->Parent()->SetAnchoredY(names->Parent()->AnchoredPosition().y + kNamesLift);
    }
    podium.AchivmentsRoot = ui::At(ui::Named("Achievements", ui::Row(root)), align::Center, {kLeftX, -190});

    Node& panel = ui::At(ui::Panel(root, {.Gap = theme::kSmallGap, .Padding = theme::kGap}), align::Center,
                         {kRightX, -40}, Vec2{kRightWidth, 0});
    BuildDetails(ui::Named("Details", ui::Column(panel, {.Gap = 2})), podium);
    ui::Divider(panel);
    BuildLadder(panel, podium);
}

void BuildList(Node& content, PodiumView& podium) {
    // "OtherGame" is activated by the rooms clip, which singleplayer games use as well.
    Node& root = ui::Hidden(content.AddChild("OtherGame"));
    Node& table = ui::At(ui::Row(root), align::Center, {0, 20});
    podium.MedalsRoom = ui::Column(table, {.Gap = theme::kSmallGap});
    Node& list = ui::Sized(ui::Column(table, {.Gap = theme::kSmallGap}), {kListWidth, 0});
    // Medals and lines stand in separate columns and meet only because both use kListRowHeight and
    // the same gap. Change one side and the medals drift from their names.
    for (int k = 0; k < kSeatCount; ++k) {
        podium.RoomMedals[k] = ui::Art(*podium.MedalsRoom, {}, {54, kListRowHeight});
        Node& row = ui::Named(fmt::format("Line{}", k + 1), ui::Sized(ui::ListRow(list), {0, kListRowHeight}));
        podium.RoomNames[k] = ui::Grow(ui::Heading(row, {}, {.Name = "Name", .OneLine = true}));
        // Each line holds two name labels, one for rooms and a centred one for singleplayer. This
        // one starts hidden, and SetSingleplayer swaps them.
        podium.SingleplayerNames[k] =
            ui::Hidden(ui::Grow(ui::Heading(row, {}, {.Name = "Name", .Centered = true, .OneLine = true})));
        podium.RoomChipsChanges[k] = ui::Heading(row, {}, {.Name = "Chips"});
        podium.RoomChipsIcons[k] = ui::Art(row, "chips/chip", {32, 32}).Owner();
    }
    podium.AchivmentsRoomRoot = ui::At(ui::Named("Achievements", ui::Row(root)), align::Center, {0, -200});
}

Clip Entrance(const std::string& part) {
    return clips::FadeIn("Screen")
        .Animate("Screen/Content/Result", {{0, 0.3f}, {0.2f, 1.08f}, {0.3f, 1}}, Clip::UniformScale)
        .Animate("Screen/Content/" + part, {{0, 1}}, clips::Active)
        .Animate("Screen/Content/" + part, {{0.1f, -700}, {0.6f, 0}}, Clip::LocalY);
}

void AddClips(ClipPlayer& player) {
    // Both names carry the same movement; PodiumView plays one or the other depending on whether a
    // promotion panel came before.
    player.AddClip(PodiumView::kShowClip, Entrance("RatingGame"));
    player.AddClip(PodiumView::kShowPromoClip, Entrance("RatingGame"));
    player.AddClip(PodiumView::kShowRoomsClip, Entrance("OtherGame"));
    // Only "Content" moves, so the dimmed screen behind it stays. The hide clip runs the same path
    // backwards and starts where this one ends.
    player.AddClip(PodiumView::kShowScoreClip,
                   Clip().Animate("Screen/Content", {{0, 0}, {0.3f, kOutOfTheWayY}}, Clip::LocalY));
    player.AddClip(PodiumView::kHideScoreClip,
                   Clip().Animate("Screen/Content", {{0, kOutOfTheWayY}, {0.3f, 0}}, Clip::LocalY));
}

}  // namespace

PodiumLadderItem& BuildLadderItem(Node& parent) {
    // FocusOwnRow multiplies this height by the row index, so each row must keep exactly to it.
    Node& root = parent.AddChild("Rung").SetSize({0, PodiumLadderItem::kHeight});
    auto& item = root.Add<PodiumLadderItem>();
    Node& row = ui::Stretched(ui::Row(root, {.Gap = theme::kSmallGap, .Padding = {12, 0}}), 2);
    item.Background = ui::Background(row, theme::kInk, theme::kSmallGap);
    // From here on, the order of creation is the order along the row.
    item.DivisionPlace = ui::Sized(ui::Caption(row, {}, {.Name = "Rank", .OneLine = true}), {34, 0});
    item.Country = ui::Art(row, {}, {28, 21});
    item.ScreenName = ui::Grow(ui::Text(row, {}, {.Name = "Name", .Size = 20, .OneLine = true}));
    item.PlaceChangeArrow = ui::Art(row, {}, {24, 24});
    item.PlaceChange = ui::Caption(row, {}, {.Name = "Change"});
    item.Points = ui::Text(row, {}, {.Name = "Points", .Size = 20, .Weight = FontWeight::Medium});
    return item;
}

PodiumView& BuildOlderPodium(Node& canvas) {
    Node& root = canvas.AddChild("OlderPodium").Stretch();
    auto& podium = root.Add<PodiumView>();
    podium.Animation = root.Add<ClipPlayer>();
    // The clips hold paths rather than nodes, which is why they can be added before the screen
    // exists.
    AddClips(*podium.Animation);

    // "Screen", "Content" and "Result" below are steps of the clip paths and have to nest in this
    // order.
    Node& content = ui::Named("Screen", ui::InputCover(root, 0.75f)).AddChild("Content").Stretch();
    podium.ResultImage = content.AddChild("Result").SetAnchoredY(306).Add<Image>();
    podium.PlaceLabel = ui::At(podium::BuildSubtitle(content, "Place"), align::Center, {0, 236});
    BuildRating(content, podium);
    BuildList(content, podium);
    podium::BuildWaysOut(content);
    // SetInfo writes the record here only in debug mode; otherwise the caption stays empty.
    podium.DebugPodiumView =
        ui::At(ui::Caption(content, {}, {.Name = "Record", .Size = 11}), align::TopLeft, {8, -8}, Vec2{320, 140});
    podium.UserAchievementView = BuildAchievementCard(root);
    return podium;
}

}  // namespace tavik
