/*
 * Joins the catalogue with one player's records and puts the result in display order. Achievements
 * are gathered into groups, the groups are sorted by rank, and the members of a group are sorted
 * by priority as they are moved to one flat list.
 */
#include "accounts/achievements/AchievementOrder.h"

namespace tavik {

namespace {

// Taken off the rank of a group with something earned: with priority 40 it ranks -960, ahead of an
// unearned group with priority 5.
constexpr int kObtainedLead = 1000;

struct AchievementGroup {
    std::vector<UserAchviementListItemData> Achievements;
    int Priority = std::numeric_limits<int>::max();
    bool Obtained = false;

    void Place(const Achievement& achievement, const UserRating& rating) {
        auto& item = Achievements.emplace_back(UserAchviementListItemData{achievement});
        if (const auto* held = rating.FindUserAchievement(achievement.Id)) item.userAchievement = *held;
        if (const auto* counter = rating.FindUserAchievementCounter(achievement.Id))
            item.userAchievementCounter = *counter;
        item.obtained = item.achievement.Obtained = item.userAchievement.has_value();
        Obtained |= item.obtained;
        Priority = std::min(Priority, achievement.Priority);
    }

    // Computed in 64 bits, so a very low priority cannot overflow when the lead is taken off.
    std::int64_t Rank() const { return std::int64_t{Priority} - (Obtained ? kObtainedLead : 0); }
};

}  // namespace

std::vector<UserAchviementListItemData> SortAchievements(const std::vector<Achievement>& achievements,
                                                         const UserRating& rating, int groupLimit) {
    // The numbered groups, then one for each achievement that is in none.
    std::vector<AchievementGroup> groups(groupLimit);
    for (const Achievement& achievement : achievements) {
        // A limit of 10 admits groups 0 to 9, which also keeps the index below in range. Group 0
        // means no series, so slot 0 stays empty and adds nothing to the result.
        if (achievement.Hidden || achievement.Group < 0 || achievement.Group >= groupLimit) continue;
        (achievement.Group == 0 ? groups.emplace_back() : groups[achievement.Group]).Place(achievement, rating);
    }
    std::ranges::stable_sort(groups, {}, &AchievementGroup::Rank);

    std::vector<UserAchviementListItemData> sorted;
    for (AchievementGroup& group : groups) {
        std::ranges::stable_sort(group.Achievements, {}, [](const auto& item) { return item.achievement.Priority; });
        std::ranges::move(group.Achievements, std::back_inserter(sorted));
    }
    return sorted;
}

}  // namespace tavik
