#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "devserver/wire/Wire.h"

namespace tavik::devserver {

struct Account;
struct World;

/// One open websocket of a signed-in player. Destroying it tells the player's channels that it is gone.
class Connection : public Object {
public:
    using Sender = std::function<void(std::string frame)>;

    Connection(World& world, Account& player, Sender send);
    ~Connection() override;

    Account& Player() const { return _player; }

    /// A frame from the client. What is no channel frame is ignored.
    void Receive(std::string_view text);

    void Command(std::string_view topic, const Wire& command) const;
    /// Answers the frame that is being received.
    void Reply(std::string_view topic, bool ok, const Wire& response) const;

private:
    Ref<World> _world;
    Account& _player;
    Sender _send;
    std::string _reference;
};

}  // namespace tavik::devserver
