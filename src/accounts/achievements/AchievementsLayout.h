#pragma once

#include "accounts/achievements/AchievementsAnimation.h"
#include "accounts/achievements/AchivmentView.h"
#include "accounts/achievements/UserAchievementsPanel.h"

namespace tavik {

struct AchievementsAreaView {
    AchievementsAnimation& Animation;
    Label& Count;
    UserAchievementsPanel& Band;
    UserAchievementsPanel& Grid;
    UserAchievementsList& List;
};

/// A band of `icons` icons across `page`, which it covers when expanded. Its icons open `card`.
AchievementsAreaView BuildAchievementsArea(Node& page, int icons, UserAchievementView& card);
/// Over the whole of `parent`, closed.
UserAchievementView& BuildAchievementCard(Node& parent);
AchivmentDescription& BuildAchievementBalloon(Node& parent);
AchivmentView& BuildAchievementIcon(Node& parent, float size = 64);

}  // namespace tavik
