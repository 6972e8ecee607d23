#pragma once

#include "devserver/wire/Wire.h"
#include "rules/local/SinglePlayerGame.h"

// The state of a game as it travels. The ids that the rules give their cards spell out the faces, so on the wire a card
// is known by the deal and its place in that deal's shuffle.
namespace tavik::devserver {

int WireIdOf(const SinglePlayerGame& game, int phase, const CardValue& card);

/// The bids and tricks so far, with the cards that `seat` may know of; seat 0 gets only those that lie face up.
void AddDeal(Wire& command, const SinglePlayerGame& game, int seat);
/// The cards that the seat to play may choose from.
Wire PlayableCards(const SinglePlayerGame& game);

Wire ScoreList(const std::vector<ScoreLine>& rows);

}  // namespace tavik::devserver
