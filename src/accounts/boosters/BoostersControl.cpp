/*
 * Runs a popup in which a player buys boosters, installs them into slots and takes them out. An
 * opening requests the player's units, and the reply goes through Draw, which stores them and
 * redraws both the list and the tabs from that stored copy. Installing and taking out share one
 * request, and the units in its reply go through Draw as well, so the list changes only once the
 * server has answered. A flag records that something changed, and closing the popup then refreshes
 * the profile menu.
 */
#include "accounts/boosters/BoostersControl.h"

#include "accounts/profile/ProfileArt.h"
#include "accounts/profile/UserProfileMenu.h"
#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/TabGroup.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/widgets/ScrollView.h"
#include "net/HttpWrapper.h"
#include "store/InAppManager.h"

namespace tavik {

namespace {

using State = BoosterView::ItemState;

constexpr float kTabSwitchSeconds = 0.1f;

// A Size of zero or less marks a booster whose units are judged by EndDate; the units of the
// others are judged by their own remaining Size.
bool IsTimed(const ProductDescription& booster) {
    return booster.Size <= 0;
}

/// What is left of a unit. A timed one has no end before it is first installed.
std::string DetailsOf(const ProductDescription& booster, const UsersBooster& unit) {
    if (!IsTimed(booster)) return fmt::format("({})", unit.Size);
    if (unit.EndDate == kMinDateTime) return {};
    // The cast drops the part of a day: 47 hours left show as 1, and 20 hours as 0.
    const auto days = std::chrono::duration_cast<std::chrono::days>(unit.EndDate - App().Time().UtcNow());
    return fmt::format("({} {})", days.count(), Translate("Common/Time/DayGenitive"));
}

bool IsUsable(const ProductDescription& booster, const UsersBooster& unit) {
    return IsTimed(booster) ? unit.EndDate == kMinDateTime || unit.EndDate > App().Time().UtcNow() : unit.Size >= 1;
}

}  // namespace

void BoostersControl::OnEnable() {
    _updateProfile = false;
    // SwitchTab hides the list for a moment, so a popup closed within that delay could otherwise
    // open again without it.
    ListContent->SetActive(true);
    Load();
    Managers::Analytics().SendBoostersOpenedEvent();
}

void BoostersControl::OnDisable() {
    // The flag stays set here and is cleared by the next OnEnable.
    if (_updateProfile && IsLive()) UserProfileMenu::Refresh();
}

void BoostersControl::ProductPurchasedProcess(bool success, int, const std::string&) {
    if (!success) return;
    _updateProfile = true;
    Load();
}

void BoostersControl::Load() {
    const auto onReply = [this](const HttpResponseResult&, const UserBoostersDTO* units) {
        Waiting->SetActive(false);
        if (units) Draw(*units);
        // Cells are filled from the front, so an inactive first one means an empty list. This has
        // to follow Draw, and so does InstallBought, which searches the units that Draw stores.
        EmptyLook->SetActive(!BoosterViews.front()->Owner().IsActive());
        if (units) InstallBought();
    };
    Managers::Http().GetUserBoosters({*this, onReply});
}

void BoostersControl::Draw(const UserBoostersDTO& units) {
    _usersBoosters = units.List;
    UpdateListState();
    UpdateTabsState();
}

// Gives a booster without units one closed cell, and otherwise one cell for each unit. With
// boosters A, B and C and two units of B, the cells are A, B, B, C, and the rest are hidden.
// Entries beyond the last prepared cell are dropped. Without a catalogue the cells stay as they
// were.
void BoostersControl::UpdateListState() {
    if (!Managers::Products().HasCatalogue()) return;
    const auto buy = [](const ProductDescription& booster, const UsersBooster*) {
        Managers::InApp().PurchaseConsumableProduct(booster.Codename);
    };
    auto next = BoosterViews.begin();
    const auto addCell = [&](const ProductDescription& booster, const UsersBooster* unit) {
        if (next == BoosterViews.end()) return;
        BoosterView& cell = **next++;
        cell.Initialize(booster, unit, unit ? DetailsOf(booster, *unit) : "", {*this, &BoostersControl::Install},
                        {*this, buy}, {*this, &BoostersControl::Uninstall});
        cell.SetState(!unit ? State::closed : unit->Active > 0 ? State::installed : State::opened);
        cell.SetActive(true);
    };

    for (const ProductDescription& booster : Managers::Products().Boosters()) {
        if (!FindBy(_usersBoosters, &UsersBooster::BoosterId, booster.Id)) addCell(booster, nullptr);
        for (const UsersBooster& unit : _usersBoosters) {
            if (unit.BoosterId == booster.Id) addCell(booster, &unit);
        }
    }
    for (; next != BoosterViews.end(); ++next) (*next)->SetActive(false);
}

void BoostersControl::UpdateTabsState() const {
    if (!Managers::Preferences().HasUserRating()) return;
    const int paidGroup = static_cast<int>(Managers::Preferences().UserRating().PayedGroup);
    for (int i = 0; i < CountOf(TabsIcons); ++i) {
        // Slot indices up to the paid group are open: group 1 opens indices 0 and 1 and locks 2.
        // Active counts slots from 1, hence i + 1 below. A unit's icon wins over the lock icon.
        const bool isLocked = paidGroup < i;
        const UsersBooster* unit = FindBy(_usersBoosters, &UsersBooster::Active, i + 1);
        LockScreens[i]->SetActive(isLocked);
        TabsIcons[i]->SetSprite(unit ? BoosterIconOf(*unit) : BoosterIconOf(isLocked ? "lock" : "add"));
    }
}

int BoostersControl::CurrentSlot() const {
    const auto open = std::ranges::find_if(Switchers, [](const auto& tab) { return tab->IsOpen(); });
    // With no tab open, the first slot is taken.
    return open == Switchers.end() ? 1 : static_cast<int>(open - Switchers.begin()) + 1;
}

void BoostersControl::SwitchTab() {
    ListContent->SetActive(false);
    // A second tap within the delay drops the pending call, so the list returns a full delay after
    // the last tap.
    CancelInvoke();
    Invoke(&BoostersControl::EnableListContent, kTabSwitchSeconds);
}

void BoostersControl::EnableListContent() {
    ListScrollRect->ScrollToStart();
    ListContent->SetActive(true);
}

void BoostersControl::Install(const ProductDescription& booster, const UsersBooster* unit) {
    if (unit && IsUsable(booster, *unit)) Send(CurrentSlot(), *unit);
}

void BoostersControl::Uninstall(const ProductDescription&, const UsersBooster* unit) {
    // Sends the slot that holds the unit, which need not be the one whose tab is open.
    if (unit && unit->Active > 0) Send(unit->Active, *unit);
}

void BoostersControl::Send(int slot, const UsersBooster& unit) {
    const auto onReply = [this](const HttpResponseResult& result, const UserBoostersDTO* units) {
        if (units) {
            Draw(*units);
            _updateProfile = true;
            // The popup may have closed before the reply came. Its OnDisable then ran too early to
            // see the flag, so it is run again to refresh the profile.
            if (!IsActiveAndEnabled()) OnDisable();
        } else if (result.Error.Code == error_code::kBoostersBlocked) {
            Popups().ShowPopup(PopupType::BoostersBlock);
        }
    };
    Managers::Http().InstallBooster(slot, unit.Id, {*this, onReply});
}

void BoostersControl::InstallBought() {
    // Without a catalogue the codename is kept for a later load. Once there is one, the exchange
    // below clears it even if no unit is found, so a booster is tried once.
    if (_boosterForInstall.empty() || !Managers::Products().HasCatalogue()) return;
    const ProductDescription* booster =
        FindBy(Managers::Products().Boosters(), &ProductDescription::Codename, std::exchange(_boosterForInstall, {}));
    const UsersBooster* unit = booster ? FindBy(_usersBoosters, &UsersBooster::BoosterId, booster->Id) : nullptr;
    if (!unit) return;
    Install(*booster, unit);
    _updateProfile = true;
}

}  // namespace tavik
