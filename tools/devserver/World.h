#pragma once

#include <filesystem>
#include <string>

#include "base/Random.h"
#include "devserver/Agenda.h"
#include "devserver/accounts/Accounts.h"
#include "devserver/channels/Channels.h"

namespace tavik::devserver {

/// How a server is set up. Tests may change the switches while it runs.
struct ServerOptions {
    std::uint64_t Seed = 1;
    DateTime Start = MakeDateTime(2026, 6, 1, 12);
    /// Where the accounts last across restarts; none keeps them in memory only.
    std::filesystem::path StateFile;
    /// The secret that guests sign with, the same as in the client's settings.
    std::string GuestSecret;

    /// Refuses new games and purchases with code 10.
    bool Maintenance = false;
    /// The remote flag "is_server_available".
    bool IsServerAvailable = true;
    /// Clients of a lower major version are refused with code 9.
    int OldestClient = 3;
    int TermsVersion = 1;
    /// Made-up players keep a few custom rooms open, so that the room list has something to show.
    bool HostedRooms = true;
    /// New players are offered the starter pack.
    bool SpecialOffers = true;
    /// How long a room waits for people before the first bot sits down.
    double BotPatienceSeconds = 3;
};

/// Everything that the routes and the channels share.
struct World : Object {
    explicit World(ServerOptions options);

    DateTime Now() const { return Time.Now(); }

    ServerOptions Options;
    Agenda Time;
    Random Dice;
    Accounts Players;
    Channels Rooms;
};

}  // namespace tavik::devserver
