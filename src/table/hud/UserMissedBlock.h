#pragma once

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

class Animator;

/// An overlay that covers the table: while a bot plays in the player's seat, or while the connection is lost.
class UserMissedBlock : public Component {
public:
    static constexpr const char* kIsOpen = "is open";
    static constexpr const char* kHideImmediately = "hide immediately";

    Ref<tavik::Animator> Animator;
    /// Keeps the pointer from the table.
    Ref<Node> GamePlayBlock;

    /// The overlay is about to open, so the menu, the score sheet and the chat must close.
    Event<> Showing;
    Event<> RecoverRequested;

    void SetOpened(bool opened);
    void Show();
    void Hide();
    void HideImmediately();
    /// The overlay stays until the server has given the seat back.
    void OnClickRecover() { RecoverRequested.Raise(); }
};

/// Says whether the websocket is connected, as of when it was last shown.
class ConnectionIcon : public Component {
public:
    Ref<Node> OnlineLabel;
    Ref<Node> OfflineLabel;

    void OnEnable() override;
};

/// Both start closed.
UserMissedBlock& BuildUserMissedBlock(Node& parent);
UserMissedBlock& BuildDisconnectBlock(Node& parent);

}  // namespace tavik
