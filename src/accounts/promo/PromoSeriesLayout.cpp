#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"

namespace tavik {
namespace {

/// From one mark to the next, in mark sizes.
constexpr float kPitch = 1.3f;

Node& BuildDisc(Node& row, std::string name, float x, float size, Color color) {
    return ui::Background(row.AddChild(std::move(name)).Place(align::Center, {x, 0}, {size, size}), color, kRound)
        .Owner();
}

Node& BuildRow(Node& parent, int games, float size, PromoSeriesView::Marks& wins, PromoSeriesView::Marks& losses,
               PromoSeriesView::Marks& next) {
    Node& row = ui::Hidden(parent.AddChild("Games"));
    for (int game = 0; game < games; ++game) {
        const float x = static_cast<float>(2 * game + 1 - games) / 2 * size * kPitch;
        const auto mark = [&](std::string name, Color color, std::string_view icon, Color ink) -> Node& {
            Node& disc = BuildDisc(row, std::move(name), x, size, color);
            ui::Icon(disc, icon, size * 0.66f, ink);
            return ui::Hidden(disc);
        };
        BuildDisc(row, {}, x, size, theme::kText.WithAlpha(0.14f));
        wins.emplace_back(mark("Won", theme::kSuccess, "check", theme::kInk));
        losses.emplace_back(mark("Lost", theme::kDanger, "close", kWhite));
        next.emplace_back(mark("Next", theme::kGold, "play_arrow", theme::kGold));
        next.back()->Get<Shape>()->SetOutline(size / 16);
    }
    return row;
}

}  // namespace

PromoSeriesView& BuildPromoSeries(Node& parent, float markSize, bool withHint) {
    Node& root = ui::Named("PromoSeries", ui::Column(parent, {.Gap = theme::kSmallGap, .Across = Align::Center}));
    auto& view = root.Add<PromoSeriesView>();

    Node& marks = root.AddChild().SetSize({markSize * kPitch * PromoSeriesView::kLeagueGames, markSize});
    view.PromoGlow = ui::Hidden(BuildDisc(marks, "Glow", 0, markSize * 1.4f, theme::kSuccess.WithAlpha(0.7f)));
    view.PromoGlow->Get<Shape>()->SetSoftness(markSize * 0.3f);
    view.PromoLegion =
        BuildRow(marks, PromoSeriesView::kLeagueGames, markSize, view.WinsLegion, view.LoosesLegion, view.NextLegion);
    view.PromoDivision = BuildRow(marks, PromoSeriesView::kDivisionGames, markSize, view.WinsDivision,
                                  view.LoosesDivision, view.NextDivision);

    if (withHint) view.HintLabel = ui::Hidden(ui::Caption(root, {}, {.Name = "Hint", .Centered = true}));
    return view;
}

}  // namespace tavik
