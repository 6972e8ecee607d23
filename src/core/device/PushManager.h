#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

/// What a push notification carries.
struct NotificationData {
    std::string Type;
    int Ref;
    std::string GameId;
    std::string RelationshipId;
    std::string SenderId;
    std::string SenderUsername;
    std::string SenderAvatar;
    TLeague SenderLeague;
    std::string GiftCodename;
    int Count;
    bool Anon;
    bool Private;
    DateTime CreatedAt;
    std::string Message;

    explicit NotificationData(const Json& payload);
};

/// Turns push payloads into events and reports the device's push token. No push service is connected to it yet.
class PushManager : public Component {
public:
    /// The notification, and whether the player opened it.
    using Received = Event<const NotificationData&, bool>;
    Received ReceivedInviteGame;
    Received ReceivedFriendRequest;
    Received ReceivedFriendRequestAccepted;
    Received ReceivedProfileGift;
    Received ReceivedCurrencyGift;
    Received ReceivedNewMessage;

    void Init() {}
    void ParseNotification(std::string_view payload, bool opened);
    void Auth_PassedAuthorization();
    /// Once a day at most, and only for a player who is signed in.
    void SendDeviceToken(const std::string& token);

protected:
    virtual void RiseReceivedInviteGame(const NotificationData& data, bool opened);
    virtual void RiseReceivedFriendRequest(const NotificationData& data, bool opened);
    virtual void RiseReceivedFriendRequestAccepted(const NotificationData& data, bool opened);
    virtual void RiseReceivedProfileGift(const NotificationData& data, bool opened);
    virtual void RiseReceivedCurrencyGift(const NotificationData& data, bool opened);
    virtual void RiseReceivedNewMessage(const NotificationData& data, bool opened);

    std::string _registrationToken;
};

}  // namespace tavik
