#pragma once

#include <string_view>

namespace tavik {

class GameCommandDTO;

/// Why a command cannot be laid on the table; empty when it can. The table never judges a move. These only keep it
/// from being sent to a seat, a phase or a card that does not exist.
using CommandFault = std::string_view;

namespace fault {
CommandFault InSnapshot(const GameCommandDTO& snapshot);
CommandFault InDraw(const GameCommandDTO& draw, int deckSize);
CommandFault InDeal(const GameCommandDTO& deal, int deckSize);
CommandFault InOrderTurn(const GameCommandDTO& turn);
/// `lastWaitFor` is the seat whose card the command should bring, or 0.
CommandFault InHitTurn(const GameCommandDTO& turn, int lastWaitFor);
CommandFault InResults(const GameCommandDTO& results, int lastWaitFor);
CommandFault InChatMessage(const GameCommandDTO& message);
CommandFault InSeat(int seat);
}  // namespace fault

}  // namespace tavik
