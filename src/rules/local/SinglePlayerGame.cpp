/*
 * Keeps the full state of one card game and turns it into command records, leaving the pace to a
 * server. The state hangs on _cards: a card's Status tells whether it lies in a hand (the seat
 * number itself), on the table, in a finished trick or in the deck, and the seat to act follows
 * from the counts of bids, table cards and won tricks. A deal runs GetDistribution (twice when
 * split, with PickTrump between), GetWaitForOrder and MakeOrder for the bids, GetWaitForHit and
 * MakeHit for the tricks, then GetResults once. Faces are hidden on copies, so the state keeps the
 * real cards.
 */
#include "rules/local/SinglePlayerGame.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "rules/GameHelper.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {
namespace {

constexpr int kShuffleSwaps = 150;
constexpr int kFirstPartCards = 3 * kSeatCount;

}  // namespace

// Assigning a fresh game drops what a former one left, such as scores, bids and cards, but keeps
// the same dice. The phase falls back to 0, so the next deal is the first.
void SinglePlayerGame::Initialize(std::vector<UserItem> userList, int mainPlayerPosition, int gameLeader,
                                  tavik::GameRules rules, bool isShort) {
    *this = SinglePlayerGame(*_dice);
    _userList = std::move(userList);
    _gameId = "single player game";
    _mainPlayerPosition = mainPlayerPosition;
    _gameLeader = gameLeader;
    _rules = rules;
    _short = isShort;
}

GameCommandDTO SinglePlayerGame::GetDistributionOnAce() {
    _gameState = GameState::DistributionOnAce;
    _cards = GameHelper::GetDeck(_rules);
    GameHelper::ShuffleCards(_cards, kShuffleSwaps, *_dice);

    // Three more aces follow the first, so there is always a card after it.
    const int ace = static_cast<int>(FindBy(_cards, &CardValue::Rank, CardRank::rank_A) - _cards.data());
    // Counts back from the ace, so the ace lands on _gameLeader and the cards before it on the
    // seats before that one. With the ace at index 2 and leader 3, cards 0, 1 and 2 go to seats 1,
    // 2 and 3.
    for (int i = 0; i <= ace; ++i) _cards[i].Status = place::kTable + WrapSeat(_gameLeader - (ace - i));
    _cards[ace + 1].Status = place::kFirstOnAce;

    GameCommandDTO command = GameRecord();
    command.FirstCardOnAce = _cards[ace + 1];
    command.Table = Table();
    return command;
}

bool SinglePlayerGame::IsNextDistributionAvailable() const {
    return _gamePhase < kLastPhase;
}

// Raises the phase by at least one. A short game goes on until it meets a deal of the longest
// length, yet stops at kLastPhase whatever the length there.
int SinglePlayerGame::IncGamePhase(int phase, bool isShort) {
    do ++phase;
    while (isShort && phase < kLastPhase && GameHelper::LengthDistributionByPhase(phase) != kLongestDeal);
    return phase;
}

GameCommandDTO SinglePlayerGame::GetReadyCards() const {
    GameCommandDTO command;
    command.GameId = _gameId;
    // Looks ahead without storing the phase; _gamePhase itself moves in StartDeal.
    command.GamePhase = IncGamePhase(_gamePhase, _short);
    command.GameState = GameState::Distribution;
    command.Split = IsSplitState() ? 2 : 0;
    return command;
}

// A split deal takes two calls. The first deals all the cards and leaves _split at 1; the second
// moves it to 2 without touching the cards, so that HiddenHands lets the full hands through. Hands
// or a trump passed to the second call are ignored.
GameCommandDTO SinglePlayerGame::GetDistribution(const CardList& hands, const std::optional<CardValue>& trump) {
    if (IsSplitState()) {
        _split = 2;
    } else {
        StartDeal(hands, trump);
    }
    // Counted when the deal is complete and before a card is played, because CardsAt(seat) loses
    // the cards that go to the table.
    if (!IsSplitState()) CalculateTaviks();

    GameCommandDTO command = GameRecord();
    AddDealtCards(command);
    command.Trump = FindTrump();
    command.Split = _split;
    return command;
}

void SinglePlayerGame::StartDeal(const CardList& hands, const std::optional<CardValue>& trump) {
    _gameState = GameState::Distribution;
    // Has to come before the lines that call Length(), which depends on the phase.
    _gamePhase = IncGamePhase(_gamePhase, _short);
    _split = Length() == kLongestDeal && _rules != GameRules::Classic ? 1 : 0;
    // Drops the suit picked in an earlier deal, so PickTrump has to come after this.
    _trumpSuit = CardSuit::suit_I;
    _orders = _takens = _taviks = {};
    _ordersAvailable.clear();
    _wonList.clear();

    // A deck left by the draw for the ace or by the last deal is used again.
    if (_cards.empty()) _cards = GameHelper::GetDeck(_rules);
    GameHelper::ClearCards(_cards);
    GameHelper::ShuffleCards(_cards, kShuffleSwaps, *_dice);
    if (!hands.empty() || trump) {
        GameHelper::Distribution(_cards, hands, trump);
    } else {
        GameHelper::Distribution(_cards, Length());
    }
}

void SinglePlayerGame::CalculateTaviks() {
    for (const int seat : kSeats) _taviks[seat] = CountOf(Filtered(CardsAt(seat), &CardValue::IsTavik));
}

// Asking twice for the same turn gives the same seat and bids, since both are worked out from
// _orders. A continued game relies on this.
GameCommandDTO SinglePlayerGame::GetWaitForOrder() {
    _gameState = GameState::Order;
    _waitFor = SeatToBid();
    _ordersAvailable = AllowedOrders();
    return TurnRecord();
}

bool SinglePlayerGame::IsNextForHitAvailable() const {
    // _wonList gains one seat per finished trick, so its size is the number of tricks done in this
    // deal.
    return CountOf(_wonList) < Length();
}

GameCommandDTO SinglePlayerGame::GetWaitForHit() {
    _gameState = GameState::Hit;
    _waitFor = SeatToPlay();
    _ordersAvailable = IsNextForOrderAvailable() ? AllowedOrders() : std::vector<int>();
    GameCommandDTO command = TurnRecord();
    command.TricksAvailable = PlayableCards(_waitFor);
    return command;
}

// Takes the id, option and option suit from the argument and changes the game's own card. An
// unknown id changes nothing. The card that fills the table closes the trick within the same call.
void SinglePlayerGame::MakeHit(int position, const CardValue& cardValue) {
    CardValue* card = FindBy(_cards, &CardValue::Id, cardValue.Id);
    if (!card) return;
    card->Status = place::kTable + position;
    card->SetOption(cardValue.Option, cardValue.OptionSuit);
    if (Table().size() >= kSeatCount) FinishTrick(position);
}

void SinglePlayerGame::FinishTrick(int lastPosition) {
    CardList trick = Table();
    // Table() follows the order of the deck, not the order of play, so the sort is told which seat
    // played last.
    GameHelper::SortTableCardsByStatus(trick, lastPosition);
    const CardValue* winner = GameHelper::CalculateWinner(trick, FindTrumpSuit());
    if (!winner) return;
    // The winner also leads the next trick: LoopLeader() reads the back of this list.
    _wonList.push_back(winner->Seat());
    ++_takens[winner->Seat()];

    // The last trick is tested before the table, so a card moves one step per finished trick. The
    // other way round, a card just put in the last trick would pass on to the older ones in the
    // same round.
    for (CardValue& card : _cards) {
        if (card.IsInLastTrick()) card.Status = place::kOlderTrick;
        if (card.IsOnTable()) card.Status = place::kLastTrick + card.Seat();
    }
}

GameCommandDTO SinglePlayerGame::GetResults() {
    _gameState = GameState::Results;
    // Adds a line on each call, so it must run once per deal; IsPossible compares the number of
    // lines with the number of deals.
    _scoreList.emplace_back(_rules, _orders, _takens, _taviks, Length());

    GameCommandDTO command;
    command.GameState = _gameState;
    command.ScoreList = _scoreList;
    AddPlay(command);
    return command;
}

// Relies on the order of the GameState values: the further the deal has come, the more of the
// record is filled.
GameCommandDTO SinglePlayerGame::GetUpdateGame() const {
    GameCommandDTO command = GameRecord();
    // Before the first deal the phase is 0, which goes out as 1.
    command.GamePhase = std::max(_gamePhase, 1);
    command.Split = _split;
    if (_gameState >= GameState::Distribution) AddDealtCards(command);
    if (_gameState >= GameState::Order) {
        AddPlay(command);
        command.Trump = FindTrump();
        command.WaitFor = _waitFor;
        command.OrdersAvailable = _ordersAvailable;
    }
    if (_gameState == GameState::Hit) command.TricksAvailable = PlayableCards(SeatToPlay());
    return command;
}

GameCommandDTO SinglePlayerGame::GetPodium() const {
    ClassicScoreInterpreter interpreter(ScoreInterpreter::PoolsOf(_short));
    interpreter.InterpreteScore(_scoreList);

    GameCommandDTO command;
    command.Players = _userList;
    command.Position = _mainPlayerPosition;
    command.ScoreList = _scoreList;
    command.RoomType = RoomType::singleplayer;
    for (const int seat : kSeats) command.Result[seat] = interpreter.TotalScoreLine.CalcPlace(seat);
    // The players must be listed in seat order: the counter is raised before it is used, so the
    // first one gets seat 1.
    for (int seat = 0; const UserItem& player : _userList) {
        UserRating& user = command.Users[++seat];
        user.Id = player.Id;
        user.SetUsername(player.Username);
        user.League = player.League;
        user.Division = player.Division;
        log::Info("_userList[i].Username: {}", player.Username);
        log::Info("podiumItem.Username: {}", user.Username());
    }
    return command;
}

// Describes the next bidder while bids are missing, and the next to play after that. It also
// serves the choice of trump in a split deal: nobody has bid then, so SeatToBid() is the trump
// picker.
BotArgs SinglePlayerGame::GetBotArgs() const {
    const int seat = IsNextForOrderAvailable() ? SeatToBid() : SeatToPlay();
    return {.Short = _short,
            .Rules = _rules,
            .GamePhase = _gamePhase,
            .GameLeader = _gameLeader,
            .Split = _split,
            .Orders = _orders,
            .Takens = _takens,
            .WonList = _wonList,
            .Deck = CardsAt(place::kDeck),
            .Hands = Filtered(_cards, &CardValue::IsInHand),
            .Table = Table(),
            .DiscardPile = CardsAt(place::kOlderTrick),
            .Trump = FindTrump(),
            .TrumpSuit = FindTrumpSuit(),
            .OrdersAvailable = AllowedOrders(),
            .OrderDenied = DeniedOrder(),
            .LenghtDistribution = Length(),
            .LoopLeader = LoopLeader(),
            .CurrentHand = CardsAt(seat),
            .ValidCurrentHand = PlayableCards(seat),
            .CurrentPlayerPosition = seat};
}

int SinglePlayerGame::Length() const {
    return GameHelper::LengthDistributionByPhase(_gamePhase);
}

int SinglePlayerGame::SeatToBid() const {
    // Each bid moves the turn on by one seat: phase 1 with leader 1 starts at seat 2, and after
    // one bid seat 3 is next.
    return WrapSeat(TrumpPicker() + CountOf(_orders));
}

int SinglePlayerGame::SeatToPlay() const {
    // If seat 2 won the last trick and one card lies on the table, seat 3 is next.
    return WrapSeat(LoopLeader() + CountOf(Table()));
}

// Binds the last bidder alone, whose bid may not bring the sum to the number of tricks. With 5
// tricks and bids of 2, 0 and 1, a bid of 2 is denied; after 3, 2 and 1 the result is -1, which
// matches no bid.
int SinglePlayerGame::DeniedOrder() const {
    if (_orders.size() != kSeatCount - 1) return BotArgs::kNoDeniedOrder;
    int tricksLeft = Length();
    for (const auto& [seat, bid] : _orders) tricksLeft -= bid;
    return tricksLeft;
}

std::vector<int> SinglePlayerGame::AllowedOrders() const {
    std::vector<int> bids;
    for (int bid = 0, denied = DeniedOrder(); bid <= Length(); ++bid) {
        if (bid != denied) bids.push_back(bid);
    }
    return bids;
}

CardList SinglePlayerGame::PlayableCards(int seat) const {
    return GameHelper::ValidateHand(CardsAt(seat), Table(), FindTrumpSuit());
}

CardList SinglePlayerGame::CardsAt(int status) const {
    return GameHelper::ExtractCardValuesWithStatus(_cards, status);
}

CardList SinglePlayerGame::Table() const {
    return Filtered(_cards, &CardValue::IsOnTable);
}

CardList SinglePlayerGame::LastTrick() const {
    return Filtered(_cards, &CardValue::IsInLastTrick);
}

CardList SinglePlayerGame::HiddenDeck() const {
    CardList deck = CardsAt(place::kDeck);
    // Done on the copy, as play and the save still need the faces in _cards.
    for (CardValue& card : deck) card.HideFace();
    return deck;
}

CardList SinglePlayerGame::HiddenHands() const {
    // During a split deal the full hands already lie in _cards, but the table gets just those
    // among the first kFirstPartCards entries. The cut goes by position in the list, so _cards
    // must keep its order after the deal.
    const int seen = IsSplitState() ? std::min(kFirstPartCards, CountOf(_cards)) : CountOf(_cards);
    CardList hands = Filtered(CardList(_cards.begin(), _cards.begin() + seen), &CardValue::IsInHand);
    for (CardValue& card : hands) {
        // A card in hand has its seat as Status, so this spares the main player's own cards.
        if (card.Status != _mainPlayerPosition) card.HideFace();
    }
    return hands;
}

std::optional<CardValue> SinglePlayerGame::FindTrump() const {
    const CardValue* trump = GameHelper::GetFirstCardWithStatus(_cards, place::kTrump);
    return trump ? std::optional(*trump) : std::nullopt;
}

// The trump card decides if there is one; where none lies, as in a split deal, the suit given to
// PickTrump counts.
CardSuit SinglePlayerGame::FindTrumpSuit() const {
    const std::optional<CardValue> trump = FindTrump();
    return trump ? trump->Suit : _trumpSuit;
}

GameCommandDTO SinglePlayerGame::GameRecord() const {
    GameCommandDTO command;
    command.Players = _userList;
    command.GameRules = _rules;
    command.Short = _short;
    command.GameLeader = _gameLeader;
    command.GameId = _gameId;
    command.Position = _mainPlayerPosition;
    command.GameState = _gameState;
    command.GamePhase = _gamePhase;
    command.ScoreList = _scoreList;
    return command;
}

void SinglePlayerGame::AddDealtCards(GameCommandDTO& command) const {
    command.Hands = HiddenHands();
    command.Deck = HiddenDeck();
    command.TrumpSuit = FindTrumpSuit();
}

void SinglePlayerGame::AddPlay(GameCommandDTO& command) const {
    command.Orders = _orders;
    command.Takens = _takens;
    command.WonList = _wonList;
    command.Table = Table();
    command.LastTrick = LastTrick();
}

GameCommandDTO SinglePlayerGame::TurnRecord() const {
    GameCommandDTO command;
    command.GameState = _gameState;
    command.GamePhase = _gamePhase;
    command.WaitFor = _waitFor;
    command.OrdersAvailable = _ordersAvailable;
    AddPlay(command);
    return command;
}

}  // namespace tavik
