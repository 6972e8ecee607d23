/*
 * Turns a game into JSON text and back, and refuses text that fails its checks. SaveGame writes
 * the state without the players, whom the caller passes to LoadGame or seats afterwards with the
 * help of SeatingSeed. LoadGame fills a separate game, has IsPossible test it and replaces the
 * current one on success. The test uses the overlap between fields: won tricks, places of the
 * cards, bids and score lines have to agree with each other and with the phase.
 */
#include "base/Algorithms.h"
#include "rules/GameHelper.h"
#include "rules/local/SinglePlayerGame.h"

namespace tavik {
namespace {

// An empty map or list is written as a missing value, which leaves its key out.

Json SeatsJson(const SeatMap<int>& values) {
    Json node;
    for (const auto& [seat, value] : values) node.Set(std::to_string(seat), value);
    return node;
}

template <class Items, class Write = std::identity>
Json ListJson(const Items& items, Write write = {}) {
    return items.empty() ? Json() : Json::ArrayOf(items, write);
}

}  // namespace

std::string SinglePlayerGame::SaveGame() const {
    // The keys have to match those LoadGame looks up. _short goes out as text and comes back
    // through Bool().
    return Json::Object({{"_gameId", _gameId},
                         {"_gameState", NameOf(_gameState)},
                         {"_mainPlayerPosition", _mainPlayerPosition},
                         {"_short", _short ? "True" : "False"},
                         {"_rules", NameOf(_rules)},
                         {"_gamePhase", _gamePhase},
                         {"_gameLeader", _gameLeader},
                         {"_split", _split},
                         {"_orders", SeatsJson(_orders)},
                         {"_takens", SeatsJson(_takens)},
                         {"_taviks", SeatsJson(_taviks)},
                         {"_ordersAvailable", ListJson(_ordersAvailable)},
                         {"_wonList", ListJson(_wonList)},
                         {"_waitFor", _waitFor},
                         {"_trumpSuit", NameOf(_trumpSuit)},
                         {"_scoreList", ListJson(_scoreList, std::mem_fn(&ScoreLine::ToJson))},
                         {"_cards", ListJson(_cards, std::mem_fn(&CardValue::ToJson))}})
        .ToString();
}

std::uint64_t SinglePlayerGame::SeatingSeed() const {
    // What the save holds of the game's start. The id is the same for every game, and the rest never changes.
    const auto rules = static_cast<std::uint64_t>(_rules), leader = static_cast<std::uint64_t>(_gameLeader);
    // The short flag takes bit 0, the position starts at bit 1, the rules at bit 8 and the leader
    // at bit 16. Leader 3, rules 0, position 1 and a short game give 196608 + 0 + 2 + 1 = 196611.
    // Another layout would give continued games other faces.
    return leader << 16 | rules << 8 | static_cast<std::uint64_t>(_mainPlayerPosition) << 1 | (_short ? 1 : 0);
}

bool SinglePlayerGame::LoadGame(std::vector<UserItem> userList, std::string_view gameSave) {
    const Json save = Json::Parse(gameSave);
    const auto state = StateNamed(save["_gameState"].Text());
    const auto rules = RulesNamed(save["_rules"].Text());
    const auto trumpSuit = SuitNamed(save["_trumpSuit"].Text());
    auto cards = CardValue::ListFromJson(save["_cards"]);
    // Has to come before the optionals are dereferenced below.
    if (!state || !rules || !trumpSuit || !cards) return false;

    // Filled apart from the current game, which a failed check then leaves untouched.
    SinglePlayerGame game(*_dice);
    game.Initialize(std::move(userList), save["_mainPlayerPosition"].Int(), save["_gameLeader"].Int(), *rules,
                    save["_short"].Bool());
    game._gameId = save["_gameId"].Text();
    game._gameState = *state;
    game._gamePhase = save["_gamePhase"].Int();
    game._split = save["_split"].Int();
    game._orders = ReadSeatMap(save["_orders"]);
    game._takens = ReadSeatMap(save["_takens"]);
    // A game saved before its taviks were counted has no such key, and the map stays empty.
    // Otherwise all seats are filled, as CalculateTaviks does.
    if (save.Has("_taviks")) {
        for (const int seat : kSeats) game._taviks[seat] = save["_taviks"][std::to_string(seat)].Int();
    }
    game._ordersAvailable = save["_ordersAvailable"].Ints();
    game._wonList = save["_wonList"].Ints();
    game._waitFor = save["_waitFor"].Int();
    game._trumpSuit = *trumpSuit;
    game._scoreList = save["_scoreList"].List<ScoreLine>();
    game._cards = std::move(*cards);

    if (!game.IsPossible()) return false;
    *this = std::move(game);
    return true;
}

bool SinglePlayerGame::IsPossible() const {
    if (!IsSeat(_mainPlayerPosition) || !IsSeat(_gameLeader)) return false;
    // Before the first deal there is no phase, split or score yet, and the deck is either not made
    // or complete.
    if (_gameState <= GameState::DistributionOnAce) {
        return _gamePhase == 0 && _split == 0 && _scoreList.empty() && (_cards.empty() || HasWholeDeck());
    }
    if (!IsPhase(_gamePhase) || !HasWholeDeck()) return false;

    // Repeats the steps from phase 0 to count the deals. In a full game phase 5 means 5 deals: 4
    // score lines while the fifth is under way, 5 once it has results. A phase that a short game
    // skips is stepped over, so the two phases differ and the save is refused.
    int phase = 0, deals = 0;
    for (; phase < _gamePhase; ++deals) phase = IncGamePhase(phase, _short);
    const int scored = _gameState >= GameState::Results ? deals : deals - 1;
    return phase == _gamePhase && CountOf(_scoreList) == scored && IsDealPossible();
}

// Order does not matter, as the deck is shuffled. The ids must fit too, because MakeHit finds a
// card by its id.
bool SinglePlayerGame::HasWholeDeck() const {
    const auto same = [](const CardValue& a, const CardValue& b) { return a.Id == b.Id && a.EqualsValue(b); };
    return std::ranges::is_permutation(_cards, GameHelper::GetDeck(_rules), same);
}

bool SinglePlayerGame::IsDealPossible() const {
    const int tricks = CountOf(_wonList), played = CountOf(Table()), bids = CountOf(_orders);
    // A full table is refused, since the card that fills it closes the trick at once.
    if (!std::ranges::all_of(_wonList, IsSeat) || played >= kSeatCount) return false;

    const bool dealing = _gameState == GameState::Distribution;
    // The same condition as in StartDeal, and the two have to change together. Such a deal may be
    // at 1 while dealing and is at 2 afterwards; other deals stay at 0.
    const bool splits = Length() == kLongestDeal && _rules != GameRules::Classic;
    if (splits ? _split != 2 && !(_split == 1 && dealing) : _split != 0) return false;
    if (dealing ? bids > 0 : !IsSeat(_waitFor)) return false;
    if (_gameState >= GameState::Hit ? bids < kSeatCount : tricks + played > 0) return false;
    if (_gameState >= GameState::Results && tricks != Length()) return false;
    if (CountOf(CardsAt(place::kTrump)) != (splits ? 0 : 1)) return false;

    for (int turn = 0; turn < kSeatCount; ++turn) {
        // Bids must run from the trump picker without a gap: with picker 2 and two bids, seats 2
        // and 3 have one and the others none. The cards on the table are checked likewise, from
        // the leader of the trick.
        const int bidder = WrapSeat(TrumpPicker() + turn), bid = ValueOf(_orders, bidder);
        if (_orders.contains(bidder) != (turn < bids) || bid < 0 || bid > Length()) return false;

        const int seat = WrapSeat(LoopLeader() + turn), taviks = ValueOf(_taviks, seat);
        const CardList onTable = CardsAt(place::kTable + seat);
        if (CountOf(onTable) != (turn < played ? 1 : 0) || taviks < 0 || taviks > 2) return false;
        // With 5 cards dealt, 2 tricks done and a card on the table, a seat must have 2 left in
        // hand: 2 + 1 + 2 = 5.
        if (CountOf(CardsAt(seat)) + CountOf(onTable) + tricks != Length()) return false;
        if (ValueOf(_takens, seat) != std::ranges::count(_wonList, seat)) return false;
        // front() is valid here, since the count above found one card at the leader's place.
        if (turn == 0 && played > 0 && onTable.front().Option == TavikOption::PutUnder) return false;
    }
    // A finished trick leaves one card per seat, in the last trick or among the older ones.
    const int gone = CountOf(LastTrick()) + CountOf(CardsAt(place::kOlderTrick));
    const auto hasOption = [](const CardValue& card) { return card.Option != TavikOption::Play; };
    // MakeHit sets the option as a card is played, so one on a card still in hand, or on a card
    // that is no tavik, is refused.
    const auto misplacedOption = [&](auto& card) { return hasOption(card) && (!card.IsTavik() || card.IsInHand()); };
    return gone == tricks * kSeatCount && std::ranges::none_of(_cards, misplacedOption);
}

}  // namespace tavik
