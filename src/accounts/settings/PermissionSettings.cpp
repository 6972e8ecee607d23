/*
 * Changes a permission in the player's profile and keeps the panels in step with it. A press
 * reaches PermissionSwitch::Set, which sends the value over the table's channel or by HTTP, writes
 * it to the stored profile and then runs the panel's callback to move its toggle. The busy flag
 * spans a request and must be released before the next press counts.
 */
#include "accounts/settings/PermissionSettings.h"

#include "accounts/profile/UserProfileMenu.h"
#include "accounts/session/SessionStamp.h"
#include "core/LiveTable.h"
#include "core/ui/controls/SimpleIOSToggle.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "net/HttpWrapper.h"

namespace tavik {

namespace {

/// The game channel gives no answer to wait for.
constexpr float kTablePause = 0.5f;

}  // namespace

struct PermissionSwitch::Kind {
    bool (UserRating::*Read)() const;
    void (UserRating::*Write)(bool);
    void (HttpWrapper::*Send)(bool, ResultCallback);
    /// Null for what a table does not carry.
    void (LiveTable::*SendAtTable)(bool);
};

const PermissionSwitch::Kind PermissionSwitch::kChat = {&UserRating::IsGameChatAllowed, &UserRating::SetGameChatAllowed,
                                                        &HttpWrapper::UpdateIsGameChatAllowed,
                                                        &LiveTable::UpdateIsChatAllowed};
const PermissionSwitch::Kind PermissionSwitch::kGifts = {
    &UserRating::IsVirtualGiftsAllowed, &UserRating::SetVirtualGiftsAllowed, &HttpWrapper::UpdateIsVirtualGiftsAllowed,
    &LiveTable::UpdateIsVirtualGiftsAllowed};
// With a null table sender, Set takes the HTTP path even during a game.
const PermissionSwitch::Kind PermissionSwitch::kNotifications = {&UserRating::IsNotificationsAllowed,
                                                                 &UserRating::SetNotificationsAllowed,
                                                                 &HttpWrapper::UpdateIsNotificationsAllowed, nullptr};

bool PermissionSwitch::IsAllowed() const {
    return (Managers::Preferences().UserRating().*_kind.Read)();
}

void PermissionSwitch::Store(bool allowed) const {
    // Changes one field of a copy and hands back the whole profile, so the copy is taken at the
    // moment of writing, not before the request.
    UserRating profile = Managers::Preferences().UserRating();
    (profile.*_kind.Write)(allowed);
    Managers::Preferences().SetUserRating(profile);
}

void PermissionSwitch::Set(Component& owner, bool allowed, std::function<void()> changed) {
    if (std::exchange(_isBusy, true)) return;
    // A local game has no server behind its channel.
    if (LiveTable* table = LiveTable::Instance(); table && !table->IsSinglePlayer() && _kind.SendAtTable) {
        // The timer belongs to the owner, so its CancelInvoke drops the release as well;
        // GameChatSetSettings makes up for that by releasing both switches in OnEnable.
        owner.Invoke([this] { Release(); }, kTablePause);
        (table->*_kind.SendAtTable)(allowed);
        Store(allowed);
        return changed();
    }
    // The stamp is taken at the press, so a reply that arrives in a later session cannot write
    // into that session's profile. Release stands first so that a failure frees the switch too.
    const auto onReply = [=, this, session = SessionStamp()](const HttpResponseResult& result) {
        Release();
        if (!result.Success || !session.IsCurrent()) return;
        Store(allowed);
        changed();
    };
    (Managers::Http().*_kind.Send)(allowed, {owner, onReply});
}

// Only switching off needs the warning; with gifts off, a press sends true at once.
void GiftsPermissionSettings::ClickSwitchAllowVirtualGifts() {
    if (_gifts.IsAllowed()) return ShowWarningContent();
    SetValue(true);
}

void GiftsPermissionSettings::SetValue(bool allowed) {
    _gifts.Set(*this, allowed, [this, allowed] {
        // The content comes back before the toggle moves, as the toggle lies inside it and the
        // slide would be hidden.
        ShowMainContent();
        VirtualGiftsToggle->SlideTo(allowed);
        if (UserProfileMenu* menu = UserProfileMenu::Instance()) menu->UpdateProfileFromCache();
        OnGiftsChanged();
    });
}

void GiftsPermissionSettings::ShowWarning(bool shown) const {
    if (MainBackground) MainBackground->SetActive(!shown);
    if (MainContent) MainContent->SetActive(!shown);
    if (WarningContent) WarningContent->SetActive(shown);
}

void GameChatSetSettings::OnEnable() {
    if (GameChatToggle) GameChatToggle->SetOn(_chat.IsAllowed());
    VirtualGiftsToggle->SetOn(_gifts.IsAllowed());
    ShowMainContent();
    _chat.Release();
    _gifts.Release();
}

void GameChatSetSettings::ClickSwitchAllowGameChat() {
    // Stored true sends false; once the callback runs, the profile already holds false, so
    // IsAllowed gives the toggle its new place.
    _chat.Set(*this, !_chat.IsAllowed(), [this] {
        if (GameChatToggle) GameChatToggle->SlideTo(_chat.IsAllowed());
    });
}

void VirtualGiftsSettings::Show() {
    ShowMainContent();
    VirtualGiftsToggle->SetOn(_gifts.IsAllowed());
}

void VirtualGiftsSettings::OnGiftsChanged() {
    Popups().UpdatePopup(PopupType::UserProfile);
}

void NotificationsSetSettings::OnEnable() {
    Toggle->SetOn(_notifications.IsAllowed());
}

void NotificationsSetSettings::ClickSwitchAllowNotifications() {
    _notifications.Set(*this, !_notifications.IsAllowed(), [this] { Toggle->SlideTo(_notifications.IsAllowed()); });
}

}  // namespace tavik
