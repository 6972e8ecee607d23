/*
 * Builds the shared state in member order, because the clock, dice and accounts read the options
 * and the rooms draw from the dice; an empty account store is then filled with made-up players.
 */
#include "devserver/World.h"

#include "devserver/accounts/Population.h"

namespace tavik::devserver {

World::World(ServerOptions options)
    : Options(std::move(options)),
      Time(Options.Start),
      Dice(Options.Seed),
      Players(Options.StateFile),
      Rooms(Dice.Range(1000, 900000)) {
    if (Players.All().empty()) Populate(Players, Now());
}

}  // namespace tavik::devserver
