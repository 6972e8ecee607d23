#include "accounts/promo/PromoSeriesView.h"

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

constexpr int kDivisionSeries = 0, kLeagueSeries = 1;

}  // namespace

void PromoSeriesView::Set(const PromoParams& promo, TLeague league, int division) {
    if (PromoGlow) PromoGlow->SetActive(false);
    PromoLegion->SetActive(promo.PromoGame && promo.PromoSize == kLeagueGames);
    PromoDivision->SetActive(promo.PromoGame && promo.PromoSize == kDivisionGames);
    if (HintLabel) SetHint(promo, league, division);

    if (PromoLegion->IsActive()) SetMarks(promo.PromoHistory, WinsLegion, LoosesLegion, NextLegion);
    if (PromoDivision->IsActive()) SetMarks(promo.PromoHistory, WinsDivision, LoosesDivision, NextDivision);
}

void PromoSeriesView::SetHint(const PromoParams& promo, TLeague league, int division) {
    const auto say = [&](const char* term, const auto& goal) {
        Say(*HintLabel, {term, goal, promo.PromoWinCount, promo.PromoSize}).SetActive(true);
    };
    if (!promo.PromoGame || (promo.PromoType == kLeagueSeries && league >= TLeague::tavik)) {
        HintLabel->SetActive(false);
    } else if (promo.PromoType == kDivisionSeries) {
        say("MainMenu/Profile/PromoDivisionMutable", division + 2LL);
    } else if (promo.PromoType == kLeagueSeries) {
        const auto next = static_cast<TLeague>(static_cast<int>(league) + 1);
        say("MainMenu/Profile/PromoLeagueMutable", Translate(fmt::format("Common/LeaguesGenitive/{}", NameOf(next))));
    }
}

void PromoSeriesView::SetMarks(const std::vector<bool>& history, const Marks& wins, const Marks& losses,
                               const Marks& next) {
    for (std::size_t game = 0; game < wins.size(); ++game) {
        const bool played = game < history.size();
        const bool won = played && history[game];
        wins[game]->SetActive(won);
        losses[game]->SetActive(played && !won);
        if (game < next.size()) next[game]->SetActive(game == history.size());
        if (PromoGlow && won && game + 1 == history.size()) {
            PromoGlow->SetLocalPosition(wins[game]->LocalPosition()).SetActive(true);
        }
    }
}

}  // namespace tavik
