// The draw for the first dealer.

#include "engine/Localization.h"
#include "engine/draw/Label.h"
#include "table/TableHost.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckAnimation.h"
#include "table/deck/DistributionOnAce.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

constexpr float kFirstCardDelay = 0.5f;
constexpr float kSecondsPerCard = 0.55f;
constexpr float kFlightSeconds = 1;
constexpr float kTakeAwayDelay = 0.68f;
constexpr float kTakeAwaySeconds = 1;

}  // namespace

// With no cards to show, the draw is skipped and the deal is asked for at once. Otherwise the
// dealer is the seat before the one that gets the first card: a first card for seat 3 makes seat 2
// the dealer.
void Deck::RunDistributionOnAce(int deckLength, CardList table, std::optional<CardValue> firstCardOnAce) {
    TableHost& host = TableHost::Current();
    SetDefaultState();
    if (table.empty()) return host.GetDistribution();

    _table = std::move(table);
    _firstCardOnAce = std::move(firstCardOnAce);
    _dealerOnAcePosition = WrapSeat(_table.front().Status - 1);
    _dealerAnchor = host.SideOf(_dealerOnAcePosition);
    GetCardsFromPool(deckLength);

    host.AddStatusMessage(Translate("StatusBar/DistributionOnAce"));
    DeckAnimation->DistributionOnAceStart(_dealerAnchor, [this] { DistributionOnAceDropCards(); });
}

void Deck::DistributionOnAceDropCards() {
    TableHost& host = TableHost::Current();
    const std::string dealerName = Label::Escape(host.GetPlayer(_dealerOnAcePosition).UserItem().Username);
    host.AddStatusMessage(Translate("StatusBar/DistributionOnAceDealer", dealerName));
    if (Card* first = TakeTopCard()) {
        first->SetValue(_firstCardOnAce);
        DistributionOnAce->ReceiveFirstCard(*first, _dealerAnchor);
    }

    float delay = kFirstCardDelay;
    for (const CardValue& value : _table) {
        Card* card = TakeTopCard();
        if (!card) break;
        const Anchor side = host.SideOf(value.Status);
        card->SetValue(value);
        DistributionOnAce->ReceiveCard(*card, _dealerAnchor, side, delay);
        // The ace ends the draw, so later values in `_table` are not dealt, and its side is where
        // the deck and the cards go afterwards.
        if (value.Rank == CardRank::rank_A) {
            _gameLeaderAnchor = side;
            break;
        }
        delay += kSecondsPerCard;
    }
    // Waits for the last card to land and one step more. With the ace as third card its delay is
    // 0.5 + 2 * 0.55 = 1.6, and the end comes at 3.15 seconds.
    Invoke(&Deck::PlayAnimationDistributionOnAceEnd, delay + kFlightSeconds + kSecondsPerCard);
}

// Cards and deck both finish leaving at 1.68 seconds, the cards after 0.68 + 1 and the deck after
// 1 + 0.68, so the table is clear when the deal is requested at 2.
void Deck::PlayAnimationDistributionOnAceEnd() {
    TableHost::Current().UpdateScoreNamesColor();
    DistributionOnAce->TakeCardsAway(kTakeAwaySeconds, kTakeAwayDelay);
    DeckAnimation->DistributionOnAceEnd(_gameLeaderAnchor, [] { TableHost::Current().GetDistribution(); });
}

}  // namespace tavik
