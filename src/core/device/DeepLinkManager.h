#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "net/InviteData.h"

namespace tavik {

/// Takes the links that open the game, and holds the latest invitation among them until a screen acts on it.
class DeepLinkManager : public Component {
public:
    Event<> OnInviteReceived;

    void Init();

    bool HasInviteData() const { return _inviteData.has_value(); }
    /// Each invitation is handed out once.
    std::optional<InviteData> GetInviteData() { return std::exchange(_inviteData, std::nullopt); }
    /// Receives a sample invitation.
    void DebugLink();

private:
    void OnDeepLinkActivated(const std::string& url);

    std::optional<InviteData> _inviteData;
};

}  // namespace tavik
