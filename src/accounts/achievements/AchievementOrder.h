#pragma once

#include <optional>
#include <vector>

#include "records/Catalogue.h"
#include "records/UserRating.h"

namespace tavik {

/// An achievement of the catalogue, and how one player stands with it.
struct UserAchviementListItemData {
    Achievement achievement;
    bool obtained = false;
    std::optional<UserAchievement> userAchievement;
    std::optional<UserAchievementCounter> userAchievementCounter;

    int TimesEarned() const { return userAchievement ? userAchievement->Size : 0; }
    float Progress() const { return userAchievementCounter ? userAchievementCounter->Progress : 0; }
};

/// The achievements as a profile shows them: a series stays together, and those with something earned come first.
/// Hidden ones are left out, and so are those whose group is not below `groupLimit`.
std::vector<UserAchviementListItemData> SortAchievements(const std::vector<Achievement>& achievements,
                                                         const UserRating& rating, int groupLimit);

}  // namespace tavik
