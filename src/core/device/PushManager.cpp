/*
 * Turns push payloads into typed events and sends the device's registration token to the server.
 * ParseNotification decodes the payload, finds the method for its type and raises the matching
 * event through Announce. The token goes out only for a signed-in player, and the time of the last
 * successful upload, kept in the preferences, limits how often.
 */
#include "core/device/PushManager.h"

#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

// Stands in for absent text fields. No entry in the table of kinds has this name, so a payload
// without a type raises no event.
constexpr std::string_view kNone = "none";
constexpr std::chrono::days kTokenUpdateInterval{1};

void Announce(std::string_view name, const PushManager::Received& event, const NotificationData& data, bool opened) {
    log::Info("PushService: {}", name);
    event.Raise(data, opened);
}

}  // namespace

// The flags arrive as numbers, and anything above 0 is true: 1 gives true, 0 gives false.
NotificationData::NotificationData(const Json& payload)
    : Type(payload["type"].Text(kNone)),
      Ref(payload["ref"].Int()),
      GameId(payload["game_id"].Text(kNone)),
      RelationshipId(payload["relationship_id"].Text(kNone)),
      SenderId(payload["sender_id"].Text(kNone)),
      SenderUsername(payload["sender_username"].Text(kNone)),
      SenderAvatar(payload["sender_avatar"].Text(kNone)),
      SenderLeague(TLeague{payload["sender_league"].Int()}),
      GiftCodename(payload["gift_codename"].Text(kNone)),
      Count(payload["count"].Int()),
      Anon(payload["anon"].Int() > 0),
      Private(payload["private"].Int() > 0),
      CreatedAt(ParseHelper::DecodeDateTime(payload["created_at"].Text(), App().Time().LocalNow())),
      Message(payload["message"].Text(kNone)) {}

void PushManager::ParseNotification(std::string_view payload, bool opened) {
    // Maps the server's type names to the methods that raise the events. The names must be
    // distinct, because the loop below does not stop at a match. An unlisted type is dropped
    // silently.
    static constexpr std::pair<std::string_view, void (PushManager::*)(const NotificationData&, bool)> kKinds[] = {
        {"invite", &PushManager::RiseReceivedInviteGame},
        {"friend_request", &PushManager::RiseReceivedFriendRequest},
        {"friend_request_accepted", &PushManager::RiseReceivedFriendRequestAccepted},
        {"profile_gift", &PushManager::RiseReceivedProfileGift},
        {"currency_gift", &PushManager::RiseReceivedCurrencyGift},
        {"new_message", &PushManager::RiseReceivedNewMessage},
    };
    const NotificationData data(Json::Parse(payload));
    for (const auto& [type, rise] : kKinds) {
        if (data.Type == type) (this->*rise)(data, opened);
    }
}

// Signing in is a second chance for the token, since SendDeviceToken drops it while the player is
// not authorized.
void PushManager::Auth_PassedAuthorization() {
    if (!_registrationToken.empty()) SendDeviceToken(_registrationToken);
}

void PushManager::SendDeviceToken(const std::string& token) {
    if (!Managers::SignIn().IsAuthorized()) return;
    // An upload 23 hours ago blocks this one, while one exactly 24 hours ago does not.
    if (App().Time().UtcNow() - Managers::Preferences().LastTokenUpdate() < kTokenUpdateInterval) return;
    const auto onReply = [](const HttpResponseResult& result) {
        // The time is stored only after a success, so a failed upload does not hold back the next
        // attempt.
        if (!result.Success) return;
        log::Info("PushService: the registration token was sent");
        Managers::Preferences().SetLastTokenUpdate(App().Time().UtcNow());
    };
    Managers::Http().AddDeviceTokenFCM(token, {*this, onReply});
}

void PushManager::RiseReceivedInviteGame(const NotificationData& data, bool opened) {
    // __func__ is taken here and not in Announce, so the log names the kind of notification, such
    // as "RiseReceivedInviteGame".
    Announce(__func__, ReceivedInviteGame, data, opened);
}

void PushManager::RiseReceivedFriendRequest(const NotificationData& data, bool opened) {
    Announce(__func__, ReceivedFriendRequest, data, opened);
}

void PushManager::RiseReceivedFriendRequestAccepted(const NotificationData& data, bool opened) {
    Announce(__func__, ReceivedFriendRequestAccepted, data, opened);
}

void PushManager::RiseReceivedProfileGift(const NotificationData& data, bool opened) {
    Announce(__func__, ReceivedProfileGift, data, opened);
}

void PushManager::RiseReceivedCurrencyGift(const NotificationData& data, bool opened) {
    Announce(__func__, ReceivedCurrencyGift, data, opened);
}

void PushManager::RiseReceivedNewMessage(const NotificationData& data, bool opened) {
    Announce(__func__, ReceivedNewMessage, data, opened);
}

}  // namespace tavik
