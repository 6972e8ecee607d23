#pragma once

#include "rules/GameCommandDTO.h"
#include "rules/GameHelper.h"
#include "table/seat/PlayerView.h"

// What the table works out from a command.
namespace tavik {

// `Split` of a deal.
inline constexpr int kWholeDeal = 0;
inline constexpr int kSplitFirstPart = 1;
inline constexpr int kSplitRest = 2;
/// Three for each seat.
inline constexpr int kFirstPartCards = 12;

// `ChatType` of a message.
inline constexpr int kPhraseMessage = 0;
inline constexpr int kGiftMessage = 3;
inline constexpr int kSmileMessage = 4;

constexpr int DeckSize(GameRules rules) {
    return rules == GameRules::Classic ? 38 : 36;
}

constexpr int SeatBefore(int seat) {
    return WrapSeat(seat - 1);
}

/// After the dealer, this is who picks the trump suit.
constexpr int SeatAfter(int seat) {
    return WrapSeat(seat + 1);
}

constexpr int DealerOf(int gamePhase, int gameLeader) {
    return WrapSeat(gamePhase + gameLeader - 1);
}

inline int DealLength(const GameCommandDTO& command) {
    return GameHelper::LengthDistributionByPhase(command.GamePhase);
}

inline MoveTimes TimesOf(const GameCommandDTO& turn) {
    return {turn.MoveTime, turn.MoveTimeLeft, turn.MoveTimePenalty};
}

/// Who took the latest trick; 0 before the first.
inline int LastWinner(const GameCommandDTO& command) {
    return command.WonList.empty() ? 0 : command.WonList.back();
}

/// The latest card of a seat: on the table, or else in the last trick.
inline const CardValue* PlayedCard(const GameCommandDTO& command, int seat) {
    const CardValue* card = GameHelper::GetFirstCardWithStatus(command.Table, place::kTable + seat);
    return card ? card : GameHelper::GetFirstCardWithStatus(command.LastTrick, place::kLastTrick + seat);
}

}  // namespace tavik
