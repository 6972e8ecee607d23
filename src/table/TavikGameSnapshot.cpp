// Rebuilding the whole table from a snapshot, without animation.

#include "base/Algorithms.h"
#include "base/Log.h"
#include "platform/Resources.h"
#include "table/DealFacts.h"
#include "table/TavikGame.h"
#include "table/deck/Deck.h"
#include "table/deck/DistributionOnAce.h"
#include "table/hud/YourTurn.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerTrick.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrick.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

// The wait before GetGameDone runs when a snapshot shows a finished game.
constexpr float kGameDoneDelay = 1;
constexpr std::string_view kSampleSnapshot = "Test/update_game/update_game.json";

}  // namespace

// An unsound snapshot changes none of the fields or views below and leads to a new request.
// Otherwise the fields are written first, then the views are reset, and only then filled, since
// the filling methods read the fields.
void TavikGame::UpdateGame(const GameCommandDTO& snapshot) {
    if (!IsSound("update_game", fault::InSnapshot(snapshot))) return AskAgainAfterFault();
    _faultWhileWaiting = false;

    _position = snapshot.Position;
    // A leader of 0 or less keeps the known one, but never below 1: with 0 in the snapshot a
    // stored 3 stays 3, and a stored 0 becomes 1.
    _gameleader = snapshot.GameLeader > 0 ? snapshot.GameLeader : std::max(_gameleader, 1);
    _gameState = snapshot.GameState;
    _trumpSuit = snapshot.TrumpSuit;
    _orders = snapshot.Orders;
    // An unknown room type must not wipe out one already learned.
    if (snapshot.RoomType > RoomType::unknown) _privacy = snapshot.RoomType;
    _rules = snapshot.GameRules;
    _short = snapshot.Short;

    ResetViews();
    SeatPlayers(snapshot);
    ResetScoreList(snapshot.ScoreList);
    if (_gameState > GameState::DistributionOnAce) UpdateScoreNamesColor();
    InitChats();
    UpdateTavikOprionBallons(snapshot);
    UpdateDeal(snapshot);

    // Cleared only once the whole table has been rebuilt.
    _updating = false;
    _lastWaitFor = snapshot.WaitFor;
}

// A file that cannot be read, or that yields no command, ends in the log and leaves the table as
// it is.
void TavikGame::UpdateFromResources() {
    const auto text = Resources::Read(kSampleSnapshot);
    if (const auto snapshot = text ? GameCommandDTO::FromJson(Json::Parse(*text)) : std::nullopt) {
        return UpdateGame(*snapshot);
    }
    log::Error("The snapshot {} cannot be read", kSampleSnapshot);
}

void TavikGame::ResetViews() {
    for (const auto& player : Players) player->SetDefaultState();
    DistributionOnAce->SetDefaultState();
    Deck->SetDefaultState();
    LonelyTrump->SetDefaultState();
    CardsOnTable->SetDefaultState();
    LastTrick->SetDefaultState();
    LastTrickHelper->SetDefaultState();
    DistributionPanel->SetDefaultState();
    PickTrumpSuitPanel->Hide();
    OrderPanel->Hide();
    HideTavikOptionPanels();
}

void TavikGame::SeatPlayers(const GameCommandDTO& snapshot) {
    _userList = snapshot.Players;
    for (const UserItem& player : _userList) {
        // Relies on _position having been taken from the same snapshot already.
        const bool isMainPlayer = player.Position == _position;
        if (isMainPlayer) SetUserMissed(player.ControlledByBot);
        GetPlayer(player.Position).SetUserInfo(player, isMainPlayer, _isSinglePlayer || _isTutorial);
    }
    YourTurn->Init(NameAt(_position));
}

// Only the views that belong to the state are filled; for states not listed the table stays as
// ResetViews left it.
void TavikGame::UpdateDeal(const GameCommandDTO& snapshot) {
    switch (snapshot.GameState) {
        case GameState::Distribution:
            UpdatePickTrumpPanel(snapshot);
            UpdateHands(snapshot);
            UpdateDeck(snapshot);
            break;
        case GameState::Order:
            UpdateHands(snapshot);
            UpdateDeck(snapshot);
            UpdateTrick(snapshot);
            UpdateGoOrder(snapshot);
            break;
        case GameState::Hit:
            UpdateHands(snapshot);
            // UpdateDeck writes the deal length with kNoBids, and UpdateTrick then replaces that
            // with the sum of the bids. Swapped, the sum would be lost.
            UpdateDeck(snapshot);
            UpdateTrick(snapshot);
            UpdateCardsOnTable(snapshot);
            UpdateGoHit(snapshot);
            UpdateLastTrick(snapshot);
            break;
        case GameState::GameDone:
            // Cancelling the pending call first means that repeated snapshots leave one request
            // waiting, not several.
            CancelInvoke(&TavikGame::GetGameDone);
            Invoke(&TavikGame::GetGameDone, kGameDoneDelay);
            break;
        default: break;
    }
}

// All hands arrive in one list, and each seat's cards are picked out of it by their status.
void TavikGame::UpdateHands(const GameCommandDTO& snapshot) {
    for (const int seat : kSeats) {
        GetPlayer(seat).Hand->SetCards(GameHelper::ExtractCardValuesWithStatus(snapshot.Hands, seat), _trumpSuit);
    }
}

void TavikGame::UpdateDeck(const GameCommandDTO& snapshot) {
    const int length = DealLength(snapshot);
    DistributionPanel->SetDistributionLenght(length, DistributionPanel::kNoBids);
    if (snapshot.Trump) {
        // The deck keeps what the seats have not been dealt, as 36 cards would leave 16 after 4
        // seats took 5 each.
        return Deck->SetCards(CurrentDeckSize() - kSeatCount * length, _trumpSuit, snapshot.Trump, false, 0,
                              Anchor::Bot);
    }
    // Between the parts of a split deal only kFirstPartCards cards in total have left the deck,
    // and no trump card is shown.
    if (_gameState == GameState::Distribution && snapshot.Split == kSplitFirstPart) {
        const int dealer = DealerOf(snapshot.GamePhase, _gameleader);
        Deck->SetCards(CurrentDeckSize() - kFirstPartCards, _trumpSuit, std::nullopt, true, dealer, AnchorOf(dealer));
    }
    // Without a trump card the suit is shown by itself, once it is known; suit_I stands for no
    // suit to show.
    if (_trumpSuit != CardSuit::suit_I) LonelyTrump->Show(_trumpSuit);
}

void TavikGame::UpdatePickTrumpPanel(const GameCommandDTO& snapshot) {
    // The pick is still open only if no trump card lies out, the deal is the longest one and
    // exactly the first part is in the hands.
    if (snapshot.Trump || DealLength(snapshot) != kLongestDeal || CountOf(snapshot.Hands) != kFirstPartCards) return;
    const int picker = SeatAfter(DealerOf(snapshot.GamePhase, _gameleader));
    GetPlayer(picker).GoPickSuit(TimesOf(snapshot));
    if (picker == _position) PickTrumpSuitPanel->Show(NameAt(_position));
}

// Serves snapshots, turns and results alike. The bids are added in 64 bits and Saturate narrows
// the sum for the panel, so large values cannot wrap around.
void TavikGame::UpdateTrick(const GameCommandDTO& command) {
    std::int64_t ordered = 0;
    for (const int seat : kSeats) {
        const int order = ValueOf(command.Orders, seat, PlayerTrick::kNoBid);
        GetPlayer(seat).Trick->SetTrick(order, ValueOf(command.Takens, seat));
        ordered += order;
    }
    if (_gameState == GameState::Hit) DistributionPanel->SetDistributionLenght(DealLength(command), Saturate(ordered));
}

// The panel is for the main player only, while the timer starts at whichever seat is awaited.
void TavikGame::UpdateGoOrder(const GameCommandDTO& snapshot) {
    if (snapshot.WaitFor == _position) {
        OrderPanel->Show(DealLength(snapshot), snapshot.OrdersAvailable, NameAt(_position), OrderPanel::kNoTutorial);
    }
    GetPlayer(snapshot.WaitFor).GoOrder(TimesOf(snapshot));
}

void TavikGame::UpdateCardsOnTable(const GameCommandDTO& snapshot) {
    CardsOnTable->SetCards(snapshot.Table);
}

void TavikGame::UpdateGoHit(const GameCommandDTO& turn) {
    GetPlayer(turn.WaitFor).GoHit(turn.WaitFor == _position, turn.TricksAvailable, TimesOf(turn));
    // The next turn or the results will look up here who played last.
    _lastWaitFor = turn.WaitFor;
}

void TavikGame::UpdateLastTrick(const GameCommandDTO& snapshot) {
    // Without a valid winner there is no seat to anchor the trick to, so nothing is shown.
    if (snapshot.LastTrick.empty() || !IsSeat(LastWinner(snapshot))) return;
    LastTrickHelper->SetCards(snapshot.LastTrick, AnchorOf(LastWinner(snapshot)));
}

}  // namespace tavik
