#include "results/podium/PodiumWords.h"

#include "base/Text.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"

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

Words LeagueName(TLeague league) {
    return fmt::format("Common/Leagues/{}", NameOf(league));
}

Words DivisionLabel(const UserRating& player) {
    return {"GamePlay/Podium/DivisionLabel", player.Division + 1LL};
}

std::string LeagueAndDivision(const UserRating& player, std::string_view format) {
    const std::string parts[] = {LeagueName(player.League).Text(), Translate("Common/Division"),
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

Sprite LeagueMark(TLeague league) {
    return Sprite::Art(fmt::format("leagues/league mark {}", NameOf(league)));
}

Sprite AchievementPicture(const UserAchievement& earned) {
    const Achievement* known = Managers::Products().GetAchievement(earned.AchievementId);
    const std::string name = "achievements/" + (known ? known->Codename : "");
    return Sprite::Art(Sprite::HasArt(name) ? name : "achievements/unknown");
}

}  // namespace tavik::podium
