/*
 * Declares the component that stands between the hosting page and the game, with methods that take
 * the page's messages and events that carry their text on. Subscribers get the listener from
 * instance() and attach to the event they need; the text arrives unparsed.
 */
#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

/// Receives the messages of the page around a web build. The first one lives across scenes; a later one removes itself.
class SocialApiListener : public Component {
public:
    using TextEvent = Event<const std::string&>;

    // Can be null, as it is before the first listener's Awake.
    static SocialApiListener* instance();

    TextEvent onUserPassedAuthorisationEventHandler;
    TextEvent onErrorAuthorisationEventHandler;
    TextEvent onReceivedFullOwnerInfoEventHandler;
    TextEvent onGroupJoinVkgamesEventHandler;
    TextEvent onGroupJoinPollwickEventHandler;
    TextEvent friendsListReceived;
    TextEvent onReceivedFriendsForInviteEventHandler;
    TextEvent onReceivedFriendsForRequestEventHandler;
    TextEvent onReceivedSendRequestEventHandler;
    TextEvent OnWallShared;

    // This and OnAccessTokenInvalidated only write to the log; no event follows.
    void OnReceivedLog(const std::string& text);
    void OnAccessTokenInvalidated(const std::string& token);
    void OnUserPassedAuthorization(const std::string& text);
    void OnErrorAuthorization(const std::string& text);
    // The text is optional because a null is handled apart: it is logged and raises nothing.
    void OnReceivedFullOwnerInfo(const std::optional<std::string>& text);
    void OnGroupJoinVkgames(const std::string& text);
    void OnGroupJoinPollwick(const std::string& text);
    void OnFriendsListReceived(const std::string& text);
    void OnReceivedFriendsForInvite(const std::string& text);
    void OnReceivedFriendsForRequest(const std::string& text);
    void OnReceivedSendRequest(const std::string& text);
    void OnWallShare(const std::string& text);

    void Awake() override;
};

}  // namespace tavik
