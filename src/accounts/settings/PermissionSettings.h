#pragma once

#include <functional>

#include "engine/Component.h"

namespace tavik {

class SimpleIOSToggle;

/// A switch of something that the player's profile allows. The server keeps the value, so it changes only once the
/// server has it; presses until then are dropped.
class PermissionSwitch {
public:
    struct Kind;
    static const Kind kChat, kGifts, kNotifications;

    explicit PermissionSwitch(const Kind& kind) : _kind(kind) {}

    /// By the stored profile.
    bool IsAllowed() const;
    /// Calls `changed` once the stored profile has the value.
    void Set(Component& owner, bool allowed, std::function<void()> changed);
    void Release() { _isBusy = false; }

private:
    void Store(bool allowed) const;

    const Kind& _kind;
    bool _isBusy = false;
};

/// The gift switch, which warns before gifts are switched off.
class GiftsPermissionSettings : public Component {
public:
    Ref<SimpleIOSToggle> VirtualGiftsToggle;
    /// Each may be empty.
    Ref<Node> MainBackground, MainContent, WarningContent;

    void ClickSwitchAllowVirtualGifts();
    void ClickDisableVirtualGifts() { SetValue(false); }
    void SetValue(bool allowed);
    void ShowMainContent() { ShowWarning(false); }
    void ShowWarningContent() { ShowWarning(true); }

protected:
    virtual void OnGiftsChanged() {}

    PermissionSwitch _gifts{PermissionSwitch::kGifts};

private:
    void ShowWarning(bool shown) const;
};

/// The chat and gift switches of a settings panel.
class GameChatSetSettings : public GiftsPermissionSettings {
public:
    /// May be empty.
    Ref<SimpleIOSToggle> GameChatToggle;

    void ClickSwitchAllowGameChat();

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    PermissionSwitch _chat{PermissionSwitch::kChat};
};

/// The gift switch in a popup of its own, over a profile that it keeps up to date.
class VirtualGiftsSettings : public GiftsPermissionSettings {
public:
    void Show();

private:
    void OnGiftsChanged() override;
};

/// The notifications switch.
class NotificationsSetSettings : public Component {
public:
    Ref<SimpleIOSToggle> Toggle;

    void ClickSwitchAllowNotifications();

    void OnEnable() override;

private:
    PermissionSwitch _notifications{PermissionSwitch::kNotifications};
};

}  // namespace tavik
