#pragma once

#include <memory>
#include <vector>

#include "devserver/channels/Channel.h"

namespace tavik::devserver {

/// Every room and game, oldest first.
class Channels {
public:
    /// The most custom rooms and games that one player may be in at once.
    static constexpr int kMostCustomGames = 2;

    explicit Channels(int firstId) : _nextId(firstId) {}

    int NewId() { return _nextId++; }

    template <class T, class... Args>
    T& Open(Args&&... args) {
        return static_cast<T&>(*_channels.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Those of the type `T` that are not closed.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& channel : _channels) {
            if (auto* match = dynamic_cast<T*>(channel.get()); match && match->IsLive()) found.push_back(match);
        }
        return found;
    }

    Channel* Find(std::string_view topic) const;
    /// The rated or the custom rooms and games that the player is waiting or playing in.
    std::vector<Channel*> ActiveOf(const Account& player, bool rated) const;
    bool MayEnterCustomGame(const Account& player) const;

    /// Destroys the closed ones.
    void Sweep();

private:
    int _nextId;
    std::vector<std::unique_ptr<Channel>> _channels;
};

}  // namespace tavik::devserver
