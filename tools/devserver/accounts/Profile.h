#pragma once

#include "devserver/accounts/Accounts.h"
#include "devserver/wire/Wire.h"

// An account as the client reads it.
namespace tavik::devserver {

/// What rankings and waiting rooms show of a player.
Wire ShortProfile(const Account& account);
/// With its ranks and the bounds of its division.
Wire RankedProfile(const Accounts& accounts, const Account& account);
/// With achievements, boosters and the gifts that `viewer` may see.
Wire FullProfile(const Accounts& accounts, const Account& account, const Account& viewer);
/// A player in a seat of a custom room or a game. Unlike a profile it names its league.
Wire SeatedProfile(const Account& account, int seat);

Wire BoosterList(const Account& account);
/// A private gift is seen by its sender and its receiver only; the sender of an anonymous one by nobody else.
Wire GiftList(const Account& account, const Account& viewer);

}  // namespace tavik::devserver
