#pragma once

#include "devserver/accounts/Accounts.h"

namespace tavik::devserver {

/// Adds the made-up players who fill the rankings and play the bots' seats: always the same ones, on every rung.
void Populate(Accounts& accounts, DateTime now);

/// Up to `range` points that a made-up player is said to have won in the period that starts then.
int MadeUpScore(const Account& account, DateTime start, int range);

}  // namespace tavik::devserver
