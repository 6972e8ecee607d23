#pragma once

#include "accounts/profile/ProfileKit.h"

namespace tavik {

class AchievementsAnimation;
class OtherUserProfileView;
class ProfilePanel;
class UserAchievementView;

// The pieces that the profile screens are made of. Each wires the panel's fields.

/// Portrait and name, in a column.
LeaguePortrait BuildIdentity(Node& column, ProfilePanel& panel, float portraitSize);

/// A card with the league, the points, the way through the division and the statistics.
struct StandingView {
    Node& Root;
    /// The points with the badge of their change.
    Node& Points;
    Label& Division;
    Graphic& NewBar;
    /// Of the place, the games, the wins and their share.
    std::vector<Ref<Label>> Captions;
};

StandingView BuildStanding(Node& parent, ProfilePanel& panel);
/// A card with the three slots.
Node& BuildBoosterSlots(Node& parent, ProfilePanel& panel);

struct DetailsView {
    Node& Boosters;
    AchievementsAnimation& Achievements;
    UserAchievementView& AchievementCard;
};

/// Fills `page` with standing, boosters, achievements and gifts. The card of an achievement opens over `overlay`.
DetailsView BuildDetails(Node& page, Node& overlay, OtherUserProfileView& panel, int achievementIcons);

}  // namespace tavik
