/*
 * Feeds one player's achievements to a fixed panel of icons and to a scrolling list. Both sort the
 * catalogue through SortAchievements with their own group limit. The panel updates its icons
 * directly, whereas the list stores its data and shows it when the scroller reloads.
 */
#include "accounts/achievements/UserAchievementsPanel.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/VirtualList.h"

namespace tavik {

namespace {

// The limits differ: an achievement in group 12 can appear among the icons but not in the list.
constexpr int kPanelGroupLimit = 20;
constexpr int kListGroupLimit = 10;

}  // namespace

void UserAchievementsPanel::SetAchievementsMini(const UserRating& rating) {
    if (!Managers::Products().HasCatalogue()) return;
    const auto items = SortAchievements(Managers::Products().Achievements(), rating, kPanelGroupLimit);
    // Icons left over once the items run out are hidden, and items beyond the last icon are not
    // shown.
    for (std::size_t i = 0; const auto& icon : AchievementMiniViews) {
        if (i < items.size()) {
            icon->Set(items[i++]);
        } else {
            icon->Hide();
        }
        if (ShowProgressImmidiately) icon->ShowProgressImmidiately();
    }
}

void UserAchievementsPanel::ShowProgress(float delay) {
    if (ShowProgressImmidiately) return;
    for (const auto& icon : AchievementMiniViews) icon->ShowProgress(delay);
}

void UserAchievementsPanel::HideMiniProgress() {
    if (ShowProgressImmidiately) return;
    for (const auto& icon : AchievementMiniViews) icon->HideProgress();
}

void UserAchievementsList::SetData(const UserRating& rating) {
    const auto& achievements = Managers::Products().Achievements();
    _data = SortAchievements(achievements, rating, kListGroupLimit);
    // The rows are already stored by now. Without a label or a catalogue just the heading is left
    // as it was.
    if (!AchievemetnsLabel || !Managers::Products().HasCatalogue()) return;
    const auto obtained = std::ranges::count_if(_data, &UserAchviementListItemData::obtained);
    Say(*AchievemetnsLabel, {"Popup/Profile/AchievementsLabel3", obtained, achievements.size()});
}

void UserAchievementsList::ReloadData() {
    Scroller->Reload(CountOf(_data));
}

void UserAchievementsList::FillCell(UserAchviementListItem& cell, int index) const {
    // Data set since the last reload may be shorter, and a row past its end then keeps what it
    // showed.
    if (index >= CountOf(_data)) return;
    cell.Set(_data[index]);
    // Set has just disabled the bar, so it is drawn again here, without animation.
    cell.ShowProgressImmidiately();
}

}  // namespace tavik
