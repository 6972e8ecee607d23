#include "results/podium/PodiumWords.h"

#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "base/Text.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Localize.h"

namespace tavik::podium {

std::string Signed(std::int64_t change) {
    return fmt::format("{:+}", change);
}

Words ResultTitle(int place) {
    return place == 1 ? "GamePlay/Podium/WinTitle" : "GamePlay/Podium/TitleLoose";
}

Words PlaceDescription(int place, std::string_view kind) {
    return fmt::format("GamePlay/Podium/PlaceDescription{}/{}", kind, place);
}

std::string LeagueAndDivision(const UserRating& player, std::string_view format) {
    const std::string parts[] = {Translate(LeagueTermOf(player.League)), Translate("Common/Division"),
                                 std::to_string(player.Division + 1LL)};
    return FormatPositional(format, parts);
}

Words PromoStarted(const UserRating& player) {
    const PromoParams& series = player.PromoDTO;
    const char* term =
        series.PromoType == 0 ? "GamePlay/Podium/PromoStartDivisionMutable" : "GamePlay/Podium/PromoStartLeagueMutable";
    return {term, player.Username(), series.PromoWinCount, series.PromoSize};
}

Words LeagueWon(const UserRating& player) {
    return {"GamePlay/Podium/PromoCongratulations", player.Username()};
}

Words DivisionWon(const UserRating& player) {
    return {"GamePlay/Podium/PromoCongratulationsDivision", player.Username()};
}

Words PromoLost(const std::string& name) {
    return {"GamePlay/Podium/PromoLose", name};
}

void SetLeague(const UserRating& player, Image& mark, Label& league, Label& division) {
    mark.SetSprite(LeagueMarkOf(player.League));
    Say(league, LeagueTermOf(player.League));
    Say(division, {"GamePlay/Podium/DivisionLabel", player.Division + 1LL});
}

void SetLostSeries(PromoSeriesView& view, PromoParams series) {
    series.AddLoose();
    view.Set(series, TLeague::bronze, 1);
    view.SetActive(series.PromoGame);
}

Sprite Medal(int place) {
    return Sprite::Art(fmt::format("podium/medal_{}", place));
}

Sprite AchievementPicture(const UserAchievement& earned) {
    const Achievement* known = Managers::Products().GetAchievement(earned.AchievementId);
    return AchievementIconOf(known ? known->Codename : "");
}

}  // namespace tavik::podium
