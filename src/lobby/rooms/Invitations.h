#pragma once

#include "engine/Component.h"

namespace tavik {

class MenuAnimator;
struct InviteData;

/// Looks for a pending invitation when its scene opens, when one arrives, and when the connection comes back.
class InvitationWatcher : public Component {
public:
    /// Keeps the player from starting anything else between an invitation's arrival and its check.
    Ref<Node> BlockUI;

    void CheckInvite();
    void OnConnectionOpened();

    void Start() override;

protected:
    /// The connection is open.
    virtual void ActOnInvite() = 0;

private:
    void CheckInviteDelayed();
};

/// In the main menu, an invitation opens its room.
class MainMenuProcessDeepLink final : public InvitationWatcher {
public:
    Ref<tavik::MenuAnimator> MenuAnimator;

    void ProcessInvite(const InviteData& invitation);
    void OnUserPassedAuthorization() { CheckInvite(); }

    void Start() override;

private:
    void ActOnInvite() override;
};

/// At the table, an invitation leads to the main menu and stays pending for it.
class GamePlayProcessDeepLink final : public InvitationWatcher {
public:
    void ProcessInvite();

private:
    void ActOnInvite() override { ProcessInvite(); }
};

// Each covers what the canvas has so far.
MainMenuProcessDeepLink& BuildMenuInvitations(Node& canvas, MenuAnimator& animator);
GamePlayProcessDeepLink& BuildTableInvitations(Node& canvas);

}  // namespace tavik
