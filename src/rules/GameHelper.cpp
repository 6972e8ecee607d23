/*
 * Carries out the rules of a deal: it builds, shuffles and deals the deck, finds the playable
 * cards of a hand and decides who takes a trick. A card's status is its place, so dealing moves
 * nothing: it rewrites statuses, and the order of the deck decides who gets what.
 * `CalculateWinner` takes the first card as the one led, so the table must be in playing order,
 * which `SortTableCardsByStatus` restores when it is given the seat that plays last.
 */
#include "rules/GameHelper.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tavik::GameHelper {

using enum CardRank;
using enum CardSuit;

namespace {

// Phases count from 1, hence the `- 1` at the lookup: phase 1 deals 1 card to each seat, phase 13
// deals 8, and phase 20 deals 1 again.
constexpr int kDealLengths[kLastPhase] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 9, 9, 9};

/// The hand's Tavik cards, then its other cards that `matches`.
template <class Predicate>
CardList TaviksThen(const CardList& hand, Predicate matches) {
    CardList cards = Filtered(hand, &CardValue::IsTavik);
    std::ranges::copy_if(hand, std::back_inserter(cards), [&](auto& card) { return !card.IsTavik() && matches(card); });
    return cards;
}

// The result points into `hand`, which lets `ValidateHand` recognise the card by its address.
const CardValue* HighestOfSuit(const CardList& hand, CardSuit suit) {
    const CardValue* highest = nullptr;
    for (const CardValue& card : hand) {
        if (card.Suit == suit && !card.IsTavik() && (!highest || card.Rank > highest->Rank)) highest = &card;
    }
    return highest;
}

/// What a led card counts as: a Tavik card becomes the highest or the lowest card of the suit that it names.
CardValue StandIn(const CardValue& led) {
    if (!led.IsTavik() || !NamesSuit(led.Option)) return led;
    return {.Rank = led.Option == TavikOption::TakeMax ? rank_16 : rank_4, .Suit = led.OptionSuit};
}

}  // namespace

int LengthDistributionByPhase(int gamePhase) {
    return IsPhase(gamePhase) ? kDealLengths[gamePhase - 1] : 0;
}

CardList GetDeck(bool popular) {
    CardList deck;
    for (auto rank = rank_6; rank <= rank_A; rank = CardRank(int(rank) + 1)) {
        for (const CardSuit suit : kPlainSuits) {
            // Nine ranks in four suits and two Tavik cards make 38; leaving out two sixes makes
            // 36, just enough for nine cards to each of four seats.
            if (popular && rank == rank_6 && (suit == suit_C || suit == suit_S)) continue;
            deck.push_back({fmt::format("card_id_{}_{}", NameOf(rank), NameOf(suit)), rank, suit});
        }
    }
    for (const int color : {1, 2}) {
        deck.push_back({fmt::format("card_id_rank_15_suit_T_color_{}", color), rank_15, suit_T, color});
    }
    return deck;
}

void ShuffleCards(CardList& deck, int iterations, Random& dice) {
    for (int i = 0; i < iterations && !deck.empty(); ++i) {
        const int a = dice.Range(0, CountOf(deck)), b = dice.Range(0, CountOf(deck));
        if (a != b) std::swap(deck[a], deck[b]);
    }
}

void ClearCards(CardList& cards) {
    for (CardValue& card : cards) {
        card.Status = place::kDeck;
        card.SetOption(TavikOption::Play);
    }
}

// With length 2, cards 0 to 7 go to seats 1, 2, 3, 4, 1, 2, 3, 4, card 8 becomes the trump and the
// rest stay in the deck. Nine each from 36 cards leaves no card for the trump.
void Distribution(CardList& cards, int length) {
    const int dealt = kSeatCount * length;
    for (int i = 0; i < CountOf(cards); ++i) {
        cards[i].Status = i < dealt ? WrapSeat(i + 1) : i == dealt ? place::kTrump : place::kDeck;
    }
}

void Distribution(CardList& cards, const CardList& hands, const std::optional<CardValue>& trump) {
    // Cards are matched by value, so the ids in `hands` may differ from the deck's. Hands are
    // checked after the trump and win if a card is in both; a card in neither returns to the deck.
    for (CardValue& card : cards) {
        card.Status = trump && card.EqualsValue(*trump) ? place::kTrump : place::kDeck;
        for (const CardValue& held : hands) {
            if (card.EqualsValue(held)) card.Status = held.Status;
        }
    }
}

CardList ExtractCardValuesWithStatus(const CardList& cards, int status) {
    return Filtered(cards, [status](const CardValue& card) { return card.Status == status; });
}

const CardValue* GetFirstCardWithStatus(const CardList& cards, int status) {
    return FindBy(cards, &CardValue::Status, status);
}

const CardValue* CalcFirstDroppedOnTableCardPosition(const CardList& cardsOnTable) {
    if (cardsOnTable.size() == kSeatCount) {
        log::Info("Game Helper. CalcFirstDroppedOnTableCardPosition ошибка, карт на столе 4");
        return &cardsOnTable.front();
    }
    const auto playedBy = [&](int seat) { return FindBy(cardsOnTable, &CardValue::Seat, seat); };
    // The led card is the one whose previous seat has not played: with cards from seats 3, 4 and
    // 1, seat 2 is empty, so seat 3 led. A full table has no such gap, hence the early return. An
    // empty one gives null.
    const CardValue* led = FindIf(cardsOnTable, [&](auto& card) { return !playedBy(WrapSeat(card.Seat() - 1)); });
    return led ? led : playedBy(1);
}

void SortTableCardsByStatus(CardList& table, int waitFor) {
    CardList ordered;
    for (const int step : kSeats) {
        // Begins with the seat after `waitFor` and ends with `waitFor` itself: 3 gives the order
        // 4, 1, 2, 3. Seats without a card are skipped.
        const int seat = WrapSeat(WrapSeat(waitFor) + step);
        if (const CardValue* card = FindBy(table, &CardValue::Seat, seat)) ordered.push_back(*card);
    }
    table = std::move(ordered);
}

// Tavik cards may be played on any valid lead. Beyond them, the hand must follow suit, else play a
// trump, else may play anything. With hearts led, a hand of 7 and K of hearts, A of spades and a
// Tavik card may play all but the ace; if the lead is `TakeMax`, only the Tavik card and the king.
CardList ValidateHand(const CardList& hand, const CardList& cardsOnTable, CardSuit trumpSuit) {
    const CardValue* led = CalcFirstDroppedOnTableCardPosition(cardsOnTable);
    if (!led) return hand;
    if (led->Option == TavikOption::PutUnder) {
        log::Info("Game Helper validation: Invalid Tavik option");
        return {};
    }

    const CardSuit suit = NamesSuit(led->Option) ? led->OptionSuit : led->Suit;
    if (const CardValue* highest = HighestOfSuit(hand, suit)) {
        if (led->Option == TavikOption::TakeMax) return TaviksThen(hand, [=](auto& card) { return &card == highest; });
        return Filtered(hand, [suit](const CardValue& card) { return card.IsTavik() || card.Suit == suit; });
    }
    const auto isTrump = [trumpSuit](const CardValue& card) { return card.IsTrump(trumpSuit); };
    return std::ranges::any_of(hand, isTrump) ? TaviksThen(hand, isTrump)
                                              : TaviksThen(hand, [](auto&) { return true; });
}

const CardValue* CalculateWinner(const CardList& cards, CardSuit trumpSuit) {
    if (cards.size() != kSeatCount) {
        log::Info("GameHelper. Calculte winner error. cards count != 4");
        return nullptr;
    }
    const CardValue led = StandIn(cards.front());
    const CardValue* winner = &led;
    for (auto next = cards.begin() + 1; next != cards.end(); ++next) {
        if (CoverCurrentWonCard(*winner, *next, trumpSuit)) winner = &*next;
    }
    // `led` is a local copy, so a win by it has to be turned back into the real first card.
    return winner == &led ? &cards.front() : winner;
}

bool CoverCurrentWonCard(const CardValue& current, const CardValue& next, CardSuit trumpSuit) {
    // A later Tavik card with `Play` covers whatever is winning, even another Tavik card; with any
    // other option it never covers.
    return next.IsTavik() ? next.Option == TavikOption::Play : GameHelperCards::IsCover(next, current, trumpSuit);
}

int DisplayGroup(const CardValue& card, CardSuit trumpSuit) {
    const CardSuit order[] = {suit_T, trumpSuit, suit_H, suit_D, suit_C, suit_S};
    // The first match counts, so the trump suit gets 1 and its usual number stays unused: with
    // diamonds as trumps, hearts are 2, clubs 4 and spades 5. Hidden cards get -1, before all
    // others.
    return card.Suit == suit_I ? -1 : static_cast<int>(std::ranges::find(order, card.Suit) - order);
}

std::string GetPrecalculatedScoreList(int position, int place, bool isShort) {
    if (!IsSeat(position) || !IsSeat(place)) return {};

    // By place: bid and tricks of the even deals, then of the odd ones.
    constexpr int kOutcomes[kSeatCount][2][2] = {
        {{4, 4}, {4, 4}}, {{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{1, 0}, {1, 0}}};
    std::vector<std::string> deals;
    for (int deal = 0; deal < (isShort ? 8 : kLastPhase); ++deal) {
        PerSeat<int> bids, tricks;
        for (const int seat : kSeats) {
            // The places run round the table from `position`, which gets `place` itself: position
            // 2 in place 1 puts seat 3 second, seat 4 third and seat 1 fourth.
            const auto& [bid, taken] = kOutcomes[WrapSeat(place + seat - position) - 1][deal % 2];
            bids[seat] = bid;
            tricks[seat] = taken;
        }
        // Doubled braces print as single ones. For position 1 in place 1, the first deal is
        // {"order": [4,0,1,1] ,"won": [4,0,0,0] }.
        deals.push_back(fmt::format(R"({{"order": [{}] ,"won": [{}] }})", fmt::join(bids.Values, ","),
                                    fmt::join(tricks.Values, ",")));
    }
    return '[' + Join(deals, ",") + ']';
}

}  // namespace tavik::GameHelper
