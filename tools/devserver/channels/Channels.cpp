/*
 * Finds channels by topic or by player and destroys the closed ones. Lookups pass over a closed
 * channel even before Sweep removes it.
 */
#include "devserver/channels/Channels.h"

#include "base/Algorithms.h"

namespace tavik::devserver {

Channel* Channels::Find(std::string_view topic) const {
    const auto* found = FindIf(_channels, [&](const auto& open) { return open->IsLive() && open->Topic() == topic; });
    return found ? found->get() : nullptr;
}

std::vector<Channel*> Channels::ActiveOf(const Account& player, bool rated) const {
    return Filtered(All<Channel>(), [&](const Channel* channel) {
        return channel->IsActive() && channel->GameTerms().Rated == rated && channel->SeatOf(player);
    });
}

bool Channels::MayEnterCustomGame(const Account& player) const {
    // Waiting rooms and running games count together: with one the player may enter another, with
    // two not.
    return CountOf(ActiveOf(player, false)) < kMostCustomGames;
}

// Closing only retires a channel, so a method that closes its own room can still finish. Pointers
// to closed channels must not be kept beyond this call.
void Channels::Sweep() {
    std::erase_if(_channels, [](const auto& channel) { return !channel->IsLive(); });
}

}  // namespace tavik::devserver
