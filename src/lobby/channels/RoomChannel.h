#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "net/Channel.h"

namespace tavik {

/// What the two kinds of room have in common: at most one room held, which is joined again on each new connection.
class RoomChannel : public Component {
public:
    struct Replies {
        Event<const JoinResultDTO&> JoinResult;
        Event<const ErrorDTO&> Error;

        void Unsubscribe(const Object& owner);
    };

    void Leave();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Holds a room from now on and sends its join frame. An empty id is no room.
    void Enter(std::string kind, std::string roomId, const Json& payload, Replies& replies);
    void Forget();
    /// Does nothing without a room.
    void Send(std::string_view action, const Json& payload) const;
    static Json Message(const char* text) { return Json::Object({{"message", text}}); }

    virtual void JoinAgain(std::string roomId) = 0;
    virtual void OnCommand(const Json& command) = 0;

private:
    std::string _roomId;
    std::unique_ptr<Channel> _channel;
};

}  // namespace tavik
