/*
 * Builds the four pedestals and stores their parts in the arrays of PodiumBase, at the index of
 * the pedestal. Each is a column that grows upwards from the floor, with a face for the medal and
 * the bonus button. The name line and the blocks beneath it are children of the column, so they
 * rise with it. Parts that depend on the result start hidden or blank, and PodiumBase fills them
 * by the same index.
 */
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"
#include "engine/draw/Mask.h"
#include "results/podium/PodiumBase.h"

namespace tavik {
namespace {

// The pitch is 292, so the columns stand at -438, -146, 146 and 438, and the whole row is 3 * 292
// + 284 = 1160 wide.
constexpr float kWidth = 284, kPitch = kWidth + 8, kPlinthHeight = 62;
/// The winner stands between the second and the third.
constexpr std::array<float, kSeatCount> kColumnX{-0.5f * kPitch, -1.5f * kPitch, 0.5f * kPitch, 1.5f * kPitch};
constexpr std::array<Color, kSeatCount> kEdges{theme::kGold, Color::Hex(0xC9D4DC), Color::Hex(0xCD8B55),
                                               Color::Hex(0x6F8A9A)};

/// A name block is placed from a point this far above its pedestal.
constexpr float kNamesOriginY = 116;
// Puts a name 116 - 87.9 = 28.1 above the top of its pedestal. This is a starting height;
// SetRatingPedestals moves the name to make room for what stands beneath it.
constexpr float kPlainNameY = -87.9f;
constexpr float kNameHeight = 40;
constexpr StackOptions kLine{.Gap = theme::kSmallGap, .Along = Align::Center};

void BuildFace(Node& column, PodiumBase& podium, int k, const Callback<>& watchAds) {
    // The negative inset carries the block 62 below the foot of the column, as its plinth. Even
    // the lowest pedestal thus has 16 + 62 = 78 for its face, which needs 6 for the edge and 68
    // for the row.
    Shape& block =
        ui::Background(column.AddChild().Stretch(0, 0, 0, -kPlinthHeight), theme::kControl, theme::kSmallGap);
    block.SetGradient(theme::kPanel).SetShadow(10);
    if (k == 0) {
        // It comes into sight as the pedestal rises.
        Node& niche = block.Owner().AddChild().Stretch().Add<Mask>().Owner();
        // With the column at height 0 the block is only 62 high, and the trophy, which starts 88
        // down, is cut off entirely. At 176 the block is 238 high and the trophy, which ends at
        // 220, is in full view.
        ui::At(ui::Art(niche, "podium/trophy", {132, 132}), align::Top, {0, -88});
    }
    ui::Background(column.AddChild().Place(align::Top, {}, {kWidth, 6}), kEdges[k], 3);

    Node& face = ui::At(ui::Row(column, kLine), align::Top, {0, -6}, Vec2{kWidth - 16, 68});
    // Seat sets the gap between medal and button through this layout.
    podium.PlaceGroups[k] = face.Get<StackLayout>();
    podium.Medals[k] = ui::Named("Medal", ui::Art(face, {}, {51, 68}));
    Button& bonus = ui::GoldButton(face, "GamePlay/Podium/AdsBonus", "ondemand_video");
    // The pedestals share one callback, which isn't told whose button was clicked.
    bonus.Clicked.Subscribe(watchAds);
    podium.AdsBonusButtons[k] = ui::Hidden(bonus.Owner());
}

void BuildNameLine(Node& names, PodiumBase& podium, int k) {
    Node& line = ui::Stretched(ui::Row(names, kLine));
    const auto number = [&line](std::string name) -> Label& {
        return ui::Hidden(ui::Heading(line, {}, {.Name = std::move(name), .OneLine = true}));
    };
    podium.Usernames[k] = ui::Heading(line, {}, {.Name = "Name", .OneLine = true});
    podium.PointsChanges[k] = number("Points");
    // The arrow stands in the name line and not in the deflation block, so hiding the block
    // doesn't hide it; SetChange switches both.
    podium.DeflationArrows[k] = ui::Hidden(ui::Icon(line, "trending_down", 26, podium.RedColor).Owner());
    podium.ChipsChanges[k] = number("Chips");
    podium.ChipsIcons[k] = ui::Hidden(ui::Art(line, "chips/chip", {30, 30}).Owner());

    Node& strip = ui::Hidden(line.AddChild("Boosters").SetSize({40, 40}));
    podium.BoostersContainers[k] = strip;
    for (int i = 0; i < PodiumBase::kBoostersPerPlace; ++i) {
        // The icons of all pedestals lie in one flat array: the second icon of the third pedestal
        // is at 2 * 3 + 1 = 7. They are 40 wide and start 20 apart, so neighbours overlap by half.
        podium.Boosters[k * PodiumBase::kBoostersPerPlace + i] =
            ui::At(ui::Art(strip, {}, {40, 40}), align::Left, {20 * static_cast<float>(i), 0});
    }
}

/// What stands between a name and its pedestal.
void BuildBlocks(Node& names, PodiumBase& podium, int k) {
    // The blocks share one place, right under the name line. That works because SetChange shows at
    // most one of them for a pedestal.
    const auto block = [&names](std::string name, float height) -> Node& {
        Node& row = ui::Named(std::move(name), ui::Row(names, kLine));
        return ui::Hidden(ui::At(row, align::Top, {0, -kNameHeight}, Vec2{kWidth, height}));
    };
    podium.PromoBlocks[k] = block("Promo", 40);
    podium.PromoViews[k] = BuildPromoSeries(*podium.PromoBlocks[k], 30, false);

    Node& jump = block("Jump", 32);
    podium.JumpBlocks[k] = jump;
    podium.JumpLeagues[k] = ui::Art(jump, {}, {32, 32});
    podium.JumpLeagueNames[k] = ui::Caption(jump, {}, {.Name = "League", .Size = 17});
    podium.JumpArrows[k] = ui::Icon(jump, "arrow_upward", 22);

    podium.DeflationBlocks[k] = block("Deflation", 30);
    podium.DeflationHints[k] =
        ui::Caption(*podium.DeflationBlocks[k], {}, {.Name = "Hint", .Color = podium.RedColor, .OneLine = true});
}

}  // namespace

Node& BuildPedestals(Node& parent, PodiumBase& podium, const Callback<>& watchAds) {
    Node& floor = parent.AddChild("Pedestals");
    for (int k = 0; k < kSeatCount; ++k) {
        Node& stand = floor.AddChild(fmt::format("Place{}", k + 1)).Place(align::Center, {kColumnX[k], 0}, {kWidth, 0});
        // The pivot is at the bottom, so a change of height moves only the top edge and the foot
        // stays on the floor.
        Node& column = stand.AddChild().SetAnchors(align::BottomLeft, align::BottomRight).SetPivot(align::Bottom);
        podium.Columns[k] = column.SetSizeDelta({0, kColumnHeights[k]});
        BuildFace(column, podium, k, watchAds);

        Node& origin = column.AddChild().Place(align::Top, {0, kNamesOriginY}, {});
        Node& names = origin.AddChild().Place(align::Center, {0, kPlainNameY}, {kWidth, kNameHeight});
        podium.NamesContainers[k] = names;
        BuildNameLine(names, podium, k);
        BuildBlocks(names, podium, k);
    }
    return floor;
}

}  // namespace tavik
