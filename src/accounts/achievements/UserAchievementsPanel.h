#pragma once

#include "accounts/achievements/UserAchievementView.h"

namespace tavik {

class VirtualList;

/// A fixed number of icons: the first achievements of a profile.
class UserAchievementsPanel : public Component {
public:
    std::vector<Ref<UserAchievementMiniView>> AchievementMiniViews;
    /// The bars are set with the icons and never animated.
    bool ShowProgressImmidiately = false;

    void SetAchievementsMini(const UserRating& rating);
    void ShowMiniProgress() { ShowProgress(0); }
    void ShowMiniProgressDelay() { ShowProgress(0.35f); }
    void HideMiniProgress();

private:
    void ShowProgress(float delay);
};

/// A row of the list is a detail card that does not open or close.
using UserAchviementListItem = UserAchievementView;

/// Every achievement of a profile, each with its description.
class UserAchievementsList : public Component {
public:
    static constexpr float kCellHeight = 128;

    Ref<VirtualList> Scroller;
    /// May be empty.
    Ref<Label> AchievemetnsLabel;

    /// The rows change with the next `ReloadData`.
    void SetData(const UserRating& rating);
    void ReloadData();
    void FillCell(UserAchviementListItem& cell, int index) const;

    void OnEnable() override { ReloadData(); }

private:
    std::vector<UserAchviementListItemData> _data;
};

}  // namespace tavik
