#include "devserver/game/GameRecords.h"

#include "base/Algorithms.h"

namespace tavik::devserver {
namespace {

constexpr int kIdsPerDeal = 100;
constexpr int kFirstTavikKey = 17;

Wire CardRecord(const SinglePlayerGame& game, int phase, const CardValue& card, bool isHidden = false) {
    const CardValue face = isHidden ? CardValue() : card;
    return Wire::Object({
        {"id", WireIdOf(game, phase, card)},
        {"status", card.Status},
        {"rank", NameOf(face.Rank)},
        {"suit", NameOf(face.Suit)},
        {"color", face.Color},
        {"option", face.Option},
        {"option_suit", face.OptionSuit == CardSuit::suit_I ? Wire(0) : Wire(NameOf(face.OptionSuit))},
    });
}

Wire ScoreRow(const ScoreLine& line) {
    Wire row = Wire::Object();
    int tavikKey = kFirstTavikKey;
    for (const int seat : kSeats) {
        const ScorePoint& cell = line.ScorePoints[seat];
        row.Set(seat, cell.Score).Set(seat + kSeatCount, cell.Ordered).Set(seat + 2 * kSeatCount, cell.Taken);
        for (int i = 0; i < cell.TavikCount; ++i) row.Set(tavikKey++, seat);
    }
    return row;
}

}  // namespace

int WireIdOf(const SinglePlayerGame& game, int phase, const CardValue& card) {
    const CardList& cards = game.Cards();
    return phase * kIdsPerDeal + static_cast<int>(FindBy(cards, &CardValue::Id, card.Id) - cards.data());
}

void AddDeal(Wire& command, const SinglePlayerGame& game, int seat) {
    const GameCommandDTO state = game.GetUpdateGame();
    Wire cards = Wire::Array();
    for (const CardValue& card : game.Cards()) {
        // While the trump suit is being picked, only the first cards of each hand are out.
        const bool isDealt = seat != 0 && FindBy(state.Hands, &CardValue::Id, card.Id);
        if (isDealt || card.Status > kSeatCount) {
            cards.Add(CardRecord(game, state.GamePhase, card, card.IsInHand() && card.Status != seat));
        }
    }
    Wire orders = Wire::Object();
    for (const auto& [bidder, bid] : state.Orders) orders.Set(bidder, bid);

    command.Set("gamephase", state.GamePhase)
        .Set("gameleader", state.GameLeader)
        .Set("split", state.Split)
        .Set("cards", cards)
        .Set("trump", NameOf(state.TrumpSuit))
        .Set("orders", orders)
        .Set("orders_available", Wire::ArrayOf(state.OrdersAvailable))
        .Set("won", Wire::NewestFirst(state.WonList));
}

Wire PlayableCards(const SinglePlayerGame& game) {
    const BotArgs deal = game.GetBotArgs();
    return Wire::ArrayOf(deal.ValidCurrentHand,
                         [&](const CardValue& card) { return CardRecord(game, deal.GamePhase, card); });
}

Wire ScoreList(const std::vector<ScoreLine>& rows) {
    return Wire::NewestFirst(rows, ScoreRow);
}

}  // namespace tavik::devserver
