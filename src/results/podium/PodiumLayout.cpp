/*
 * Builds the podium of a rating game and hands its nodes to two components: PodiumTotal gets what
 * is filled with results, and PodiumTotalAnimations gets what moves or fades. The blur and the
 * background hang on the root, while everything else lies in a content node that starts hidden.
 * The order of building matters, because the animations copy references that BuildPedestals and
 * BuildProgress must have set first.
 */
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"
#include "core/ui/screen/BlurHelper.h"
#include "results/podium/PodiumParts.h"
#include "results/podium/PodiumTotal.h"
#include "results/podium/PodiumTotalAnimations.h"

namespace tavik {
namespace {

// The floor is the line on which the columns stand: the tallest reaches up to -66 + 176 = 110, and
// the plinths reach down to -66 - 62 = -128.
constexpr float kFloorY = -66, kProgressY = -180, kBottomLineY = -212;
constexpr float kBarWidth = 720, kBarHeight = 16;
constexpr int kAchievementIcons = 4;

/// A fixed point from which a part slides in.
Node& Slot(Node& parent, float y) {
    return parent.AddChild().SetAnchoredY(y);
}

Shape& BuildBar(Node& track, Color color) {
    // With its pivot on the left, a bar keeps its left end in place when its width changes.
    return ui::Background(track.AddChild().Stretch().SetPivot(align::Left), color, kRound);
}

void BuildProgress(Node& parent, PodiumTotal& podium) {
    Node& row = ui::At(ui::Named("Progress", ui::Row(parent)), align::Center);
    podium.ProgressContainer = row;
    podium.ProgressLeague = ui::Art(row, {}, {68, 68});

    Node& column = ui::Sized(ui::Column(row, {.Gap = theme::kSmallGap}), {kBarWidth, 0});
    Node& words = ui::Row(column);
    podium.PositionText = ui::Grow(ui::Text(words, {}, {.Name = "Position", .OneLine = true}));
    podium.RatingText = ui::Heading(words, {}, {.Name = "Rating", .OneLine = true});

    Node& track = column.AddChild("Bar").SetSize({kBarWidth, kBarHeight});
    ui::Background(track, theme::kText.WithAlpha(0.14f), kRound);
    podium.ProgressRect = track;
    // The new bar is added before the old one, which therefore lies on top. Where the new one is
    // longer, only its pale end shows, as the gain.
    podium.NewProgressRect = BuildBar(track, Color::Hex(0xFDF0CE)).Owner();
    podium.OldProgressImage = BuildBar(track, theme::kGold);
    podium.OldProgressRect = podium.OldProgressImage->Owner();
    podium.ProgressPositiveColor = theme::kGold;
    podium.ProgressNegativeColor = theme::kDanger;

    // The series takes the same centre as the progress row and starts hidden. Whoever shows it
    // must hide the row, or the two overlap.
    podium.PromoSeriesView = ui::Hidden(ui::At(BuildPromoSeries(parent), align::Center));
    podium.PromoSeriesContainer = podium.PromoSeriesView->Owner();
}

void BuildBottomLine(Node& parent, PodiumTotal& podium) {
    Node& line = ui::At(ui::Named("Rewards", ui::Row(parent, {.Gap = 48})), align::Center);
    podium.BotInfoGroup = line;
    const auto group = [&line]() -> Node& { return ui::Row(line, {.Gap = 10}); };

    podium.RatingGroup = group();
    ui::Icon(*podium.RatingGroup, "star", 30, theme::kGold);
    podium.RatingTotalValue = ui::Text(*podium.RatingGroup, {}, {.Name = "Rating"});

    Node& chips = group();
    ui::Art(chips, "chips/chip", {30, 30});
    podium.ChipsTotalValue = ui::Text(chips, {}, {.Name = "Chips"});

    // This note starts visible and the strip of icons below starts hidden, so an untouched line
    // reads as a game without achievements.
    podium.NoAchievementsIcon = ui::Named("NoAchievements", group());
    ui::Icon(*podium.NoAchievementsIcon, "emoji_events", 30, theme::kMuted.WithAlpha(0.6f));
    ui::Caption(*podium.NoAchievementsIcon, "GamePlay/Podium/NoAchievements");

    Node& icons = ui::Hidden(line.AddChild("Achievements").SetSize({52, 52}));
    podium.AchievementsIconsContainer = icons;
    for (int i = 0; i < kAchievementIcons; ++i) {
        // The icons are 52 wide and start 30 apart, so all four span 3 * 30 + 52 = 142. The strip
        // itself is built only 52 wide, enough for a single icon.
        podium.AchievementsIcons.emplace_back(
            ui::At(ui::Art(icons, {}, {52, 52}), align::Left, {30 * static_cast<float>(i), 0}));
    }
}

}  // namespace

PodiumTotal& BuildPodium(Node& canvas) {
    // The root isn't hidden, only the content is, so the components on the root stay active before
    // the podium is shown.
    Node& root = canvas.AddChild("Podium").Stretch();
    auto& podium = root.Add<PodiumTotal>();
    auto& motion = root.Add<PodiumTotalAnimations>();
    podium.Animations = motion;

    motion.BlurHelper = BuildBlurBackdrop(root);
    motion.Background = ui::Background(ui::InputCover(root), theme::kInk, 0);
    Node& content = ui::Hidden(root.AddChild("Content").Stretch());
    motion.Container = content;

    podium.ResultLabel = podium::BuildTitle(content);
    podium.PlaceLabel = podium::BuildSubtitle(content, "Place");
    motion.ResultTitle = podium.ResultLabel->Owner();
    motion.LabelPlace = podium.PlaceLabel->Owner();
    motion.LabelPlaceText = *podium.PlaceLabel;

    motion.MidRect = Slot(content, kFloorY);
    motion.PedestalRect = BuildPedestals(*motion.MidRect, podium, {podium, &PodiumTotal::ShowAdsBonus});
    // Copies the whole array, so it must follow BuildPedestals; before that call the references
    // are still empty.
    motion.PlaceRects = podium.Columns;

    // The slot holds the resting height and the child inside it is what moves, so an animation can
    // work around 0 without knowing where the part stands.
    motion.ProgressRect = Slot(content, kProgressY).AddChild();
    BuildProgress(*motion.ProgressRect, podium);
    motion.RatingText = podium.RatingText;
    motion.ProgressNewRect = podium.NewProgressRect;
    motion.ProgressOldRect = podium.OldProgressRect;

    motion.BotInfoRect = Slot(content, kBottomLineY).AddChild();
    BuildBottomLine(*motion.BotInfoRect, podium);

    const podium::WaysOut ways = podium::BuildWaysOut(content);
    podium.NewGameButton = ways.OneMoreGame.Owner();
    // The groups let the two buttons fade independently. GetOrAdd reuses a group that a button
    // already has instead of adding a second one.
    motion.ButtonBackGroup = ways.ToMenu.Owner().GetOrAdd<CanvasGroup>();
    motion.ButtonNewGameGroup = ways.OneMoreGame.Owner().GetOrAdd<CanvasGroup>();
    return podium;
}

}  // namespace tavik
