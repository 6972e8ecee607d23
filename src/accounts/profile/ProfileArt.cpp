/*
 * Turns leagues, boosters and achievements into picture paths and text keys, with a plain picture
 * in place of a missing booster or achievement icon.
 */
#include "accounts/profile/ProfileArt.h"

#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"

namespace tavik {

namespace {

Sprite ArtOr(std::string_view folder, std::string_view name, std::string_view fallback) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // For a codename without a picture, the booster path becomes "boosters/booster_none". The
    // fallback itself is not checked.
    return Sprite::Art(Sprite::HasArt(path) ? path : fmt::format("{}/{}", folder, fallback));
}

}  // namespace

// League pictures have no fallback, so a new league needs a mark and a frame under its exact name.
Sprite LeagueMarkOf(TLeague league) {
    return Sprite::Art(fmt::format("leagues/league mark {}", NameOf(league)));
}

Sprite LeagueFrameOf(TLeague league) {
    return Sprite::Art(fmt::format("leagues/league frame {}", NameOf(league)));
}

std::string LeagueTermOf(TLeague league) {
    return fmt::format("Common/Leagues/{}", NameOf(league));
}

Sprite BoosterIconOf(std::string_view codename) {
    return ArtOr("boosters", codename, "booster_none");
}

Sprite AchievementIconOf(std::string_view codename) {
    return ArtOr("achievements", codename, "unknown");
}

Sprite BoosterIconOf(const UsersBooster& unit) {
    // The catalogue may not know the id, so the pointer is tested before its codename is read.
    const ProductDescription* booster = Managers::Products().GetBooster(unit.BoosterId);
    return BoosterIconOf(booster ? booster->Codename : "");
}

}  // namespace tavik
