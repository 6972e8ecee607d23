/*
 * Tests whether a command names seats, phases, bids and cards that can exist, and answers with a
 * short reason or an empty view. Small checks of one aspect each are combined by the public ones
 * through Unless and FirstOf. The reasons are string literals, so the views stay valid without an
 * owner.
 */
#include "table/channel/CommandFaults.h"

#include <initializer_list>

#include "base/Algorithms.h"
#include "rules/GameCommandDTO.h"
#include "table/DealFacts.h"

namespace tavik::fault {
namespace {

CommandFault Unless(bool sound, CommandFault fault) {
    return sound ? CommandFault() : fault;
}

// The list is worked out in full before the call, so a later check runs even if an earlier one has
// failed and must cope with bad values by itself.
CommandFault FirstOf(std::initializer_list<CommandFault> faults) {
    const CommandFault* found = FindIf(faults, [](CommandFault fault) { return !fault.empty(); });
    return found ? *found : CommandFault();
}

CommandFault InPhase(const GameCommandDTO& command) {
    return Unless(IsPhase(command.GamePhase), "no such phase");
}

// Takes the larger of the cards listed and the cards the deal calls for, so short hands are still
// measured by the full deal. If the hands use up a deck of 36, a trump makes 37 and is refused.
CommandFault InHands(const GameCommandDTO& command, int deckSize) {
    const int trump = command.Trump ? 1 : 0;
    const int dealt = std::max(CountOf(command.Hands), kSeatCount * DealLength(command));
    return Unless(dealt + trump <= deckSize, "more cards than the deck has");
}

CommandFault InTricks(const GameCommandDTO& command) {
    return Unless(CountOf(command.Table) <= kSeatCount && CountOf(command.LastTrick) <= kSeatCount,
                  "more cards than a trick has");
}

CommandFault InWinner(const GameCommandDTO& command) {
    return Unless(IsSeat(LastWinner(command)), "no winner of the trick");
}

// The seat is tested first, so no card is looked up for a seat that does not exist.
CommandFault InPlayedCard(const GameCommandDTO& command, int seat) {
    return Unless(IsSeat(seat) && PlayedCard(command, seat), "the played card is missing");
}

CommandFault InOrders(const GameCommandDTO& command) {
    const auto hasBid = [&](int seat) {
        // A missing bid reads as -1 and fails, while a bid of 0 is valid.
        const int order = ValueOf(command.Orders, seat, -1);
        return order >= 0 && order <= kLongestDeal;
    };
    return Unless(std::ranges::all_of(kSeats, hasBid), "a bid is missing");
}

}  // namespace

CommandFault InSeat(int seat) {
    return Unless(IsSeat(seat), "no such seat");
}

CommandFault InSnapshot(const GameCommandDTO& snapshot) {
    const GameState state = snapshot.GameState;
    // The demands build up: a distribution needs a phase and hands, bidding also a seat to wait
    // for, and play also the tricks. Other states are checked for seats only.
    const bool hasTurn = state == GameState::Order || state == GameState::Hit;
    const bool hasDeal = hasTurn || state == GameState::Distribution;
    return FirstOf({
        InSeat(snapshot.Position),
        Unless(std::ranges::all_of(snapshot.Players, IsSeat, &UserItem::Position), "a player without a seat"),
        snapshot.GameLeader > 0 ? InSeat(snapshot.GameLeader) : CommandFault(),
        hasDeal ? FirstOf({InPhase(snapshot), InHands(snapshot, DeckSize(snapshot.GameRules))}) : CommandFault(),
        hasTurn ? InSeat(snapshot.WaitFor) : CommandFault(),
        state == GameState::Hit ? InTricks(snapshot) : CommandFault(),
    });
}

CommandFault InDraw(const GameCommandDTO& draw, int deckSize) {
    // At least one card must stay undrawn: of 36 cards, 35 may lie on the table.
    return Unless(CountOf(draw.Table) < deckSize, "more cards than the deck has");
}

CommandFault InDeal(const GameCommandDTO& deal, int deckSize) {
    return FirstOf({
        InPhase(deal),
        InSeat(deal.GameLeader),
        InHands(deal, deckSize),
        Unless(deal.Split != kSplitRest || CountOf(deal.Hands) == kSeatCount * kLongestDeal, "cards are missing"),
    });
}

CommandFault InOrderTurn(const GameCommandDTO& turn) {
    // Returns early because SeatBefore below needs a valid seat.
    if (const CommandFault fault = FirstOf({InPhase(turn), InSeat(turn.WaitFor)}); !fault.empty()) return fault;
    return Unless(turn.Orders.empty() || turn.Orders.contains(SeatBefore(turn.WaitFor)), "a bid is missing");
}

CommandFault InHitTurn(const GameCommandDTO& turn, int lastWaitFor) {
    if (const CommandFault fault = FirstOf({InPhase(turn), InSeat(turn.WaitFor), InOrders(turn), InTricks(turn)});
        !fault.empty()) {
        return fault;
    }
    // With cards on the table, the newest one came from the seat before the awaited one. An empty
    // table with a last trick means that the trick has just been completed, so its winner must be
    // known and the card is sought at `lastWaitFor`. With neither, nothing has been played yet.
    if (!turn.Table.empty()) return InPlayedCard(turn, SeatBefore(turn.WaitFor));
    return turn.LastTrick.empty() ? CommandFault() : FirstOf({InWinner(turn), InPlayedCard(turn, lastWaitFor)});
}

CommandFault InResults(const GameCommandDTO& results, int lastWaitFor) {
    return FirstOf({
        InOrders(results),
        InTricks(results),
        InWinner(results),
        results.LastTrick.empty() ? CommandFault() : InPlayedCard(results, lastWaitFor),
    });
}

CommandFault InChatMessage(const GameCommandDTO& message) {
    // A gift may hide its sender, and anything else may go to the whole table.
    const bool isGift = message.ChatType == kGiftMessage;
    return FirstOf({
        isGift && message.Sender == 0 ? CommandFault() : InSeat(message.Sender),
        !isGift && message.Receiver == 0 ? CommandFault() : InSeat(message.Receiver),
    });
}

}  // namespace tavik::fault
