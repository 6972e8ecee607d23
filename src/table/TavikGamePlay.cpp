// From the first card of a deal to its results.

#include "base/Algorithms.h"

#include "table/DealFacts.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"
#include "table/deck/Deck.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/SelectTavikOptionPanel.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

// SendHit and CheckTableForSuitOrder share this test, so a card just played and a table received
// from the server agree on what counts as a demand.
bool DemandsSuit(const CardValue& card) {
    return card.Option == TavikOption::TakeMax || card.Option == TavikOption::Take;
}

/// The status line of a seat's result, without the player's name.
struct Verdict {
    // Term is the key of the status text and Values are its arguments in order.
    std::string Term;
    std::vector<std::string> Values;
};

// A bid of 3 with 1 taken gives OrderUnder with a gap of 2 and the score. A bid of 2 with none
// taken gives HishtTaken with no values at all, and 3 bid and taken gives OrderTakenFew with 3 and
// the score.
std::optional<Verdict> VerdictOn(const ScorePoint& cell) {
    const std::string score = std::to_string(cell.Score);
    if (cell.Ordered != cell.Taken) {
        if (cell.Taken == 0) return Verdict{"StatusBar/HishtTaken", {}};
        // The subtraction is done in 64 bits so that extreme counts cannot overflow it.
        const std::string gap = std::to_string(std::abs(std::int64_t{cell.Taken} - cell.Ordered));
        return Verdict{cell.Ordered < cell.Taken ? "StatusBar/OrderOver" : "StatusBar/OrderUnder", {gap, score}};
    }
    if (cell.Taken == 0) return Verdict{"StatusBar/OrderTakenZero", {score}};
    // A count outside the possible range has no text, and AnnounceScores then says nothing for
    // that seat.
    if (cell.Taken < 0 || cell.Taken > kLongestDeal) return std::nullopt;
    // Russian has three plural forms.
    const char* term = cell.Taken == 1   ? "StatusBar/OrderTakenOne"
                       : cell.Taken <= 4 ? "StatusBar/OrderTakenFew"
                                         : "StatusBar/OrderTakenMany";
    return Verdict{term, {std::to_string(cell.Taken), score}};
}

}  // namespace

// The command does not say what has just happened, so it is read from the cards. Cards on the
// table mean that the previous seat has played; an empty table with a last trick means that a
// trick was closed; neither means that the bidding has just ended, and the last bid is shown.
void TavikGame::WaitForHit(const GameCommandDTO& turn) {
    const bool accepted = Accepts("wait_for", fault::InHitTurn(turn, _lastWaitFor));
    CatchUpIfNoDeal();
    if (!accepted) return;

    CheckTableForSuitOrder(turn.Table);
    // UpdateTrick below passes the sum of the bids to the distribution panel only in this state.
    _gameState = GameState::Hit;
    const int previous = SeatBefore(turn.WaitFor);
    if (!turn.Table.empty()) {
        if (turn.WaitFor == _position) HideTavikOptionPanels();
        ShowPlayedCard(turn, previous, _trumpSuit);
    } else if (!turn.LastTrick.empty()) {
        // The seat that closed the trick is the one awaited until now, so _lastWaitFor must still
        // hold its old value here. PassTurn may already overwrite it.
        ShowPlayedCard(turn, _lastWaitFor, _trumpSuit);
        HideTavikOptionBalloons();
        CollectTrick(turn);
    } else {
        ShowOrder(turn, previous);
        // Keeping the bids lets RefreshScoreList draw them again during the deal.
        _orders = turn.Orders;
        ShowOrders();
    }
    UpdateTrick(turn);
    PassTurn(turn);
    _lastWaitFor = turn.WaitFor;
}

void TavikGame::ShowPlayedCard(const GameCommandDTO& command, int seat, CardSuit trumpSuit) {
    // The server may have played for a player who was still choosing an option.
    if (seat == _position) HideTavikOptionPanels();
    // If the command holds no card for this seat, nothing is played.
    if (const CardValue* card = PlayedCard(command, seat)) GetPlayer(seat).SetHit(*card, trumpSuit, false);
}

void TavikGame::CollectTrick(const GameCommandDTO& command) {
    const Anchor winner = AnchorOf(LastWinner(command));
    CardsOnTable->GrabTrick(winner);
    LastTrickHelper->SetCards(command.LastTrick, winner);
}

// Another seat starts its turn at once. The main player's turn outside the tutorial only sends a
// request here and reaches UpdateGoHit through UpdateWaitForHit.
void TavikGame::PassTurn(const GameCommandDTO& turn) {
    if (turn.WaitFor != _position) {
        MaximizeChats();
        UpdateGoHit(turn);
    } else if (!_isTutorial) {
        // The timer starts when the playable cards have come.
        UpdateWaitFor();
    } else if (turn.TutorialOnlyTimer || !turn.TutorialCard) {
        // No card is pointed out when the command has none or wants only the timer. The last
        // branch can dereference TutorialCard because of this test.
        MainPlayer().GoHitTutorial(turn.TutorialDoesntRerunPlayerTimer);
    } else {
        MainPlayer().GoHitTutorial(turn.TutorialDoesntRerunPlayerTimer, *turn.TutorialCard);
    }
}

void TavikGame::UpdateWaitFor() {
    _interface->UpdateWaitFor();
}

void TavikGame::UpdateWaitForHit(const GameCommandDTO& turn) {
    if (Accepts("update_wait_for", fault::InSeat(turn.WaitFor))) UpdateGoHit(turn);
}

// With no cards on the table the player leads the trick and gets the panel for a first card;
// otherwise the other one opens.
void TavikGame::OpenTavikOptionPanel(const CardValue& cardValue) {
    MainPlayer().Hand->HideTutorialHand();
    if (CardsOnTable->CardsCount() == 0) return SelectTavikOptionPanelFirst->Show(cardValue, {}, false);
    SelectTavikOptionPanel->Show(cardValue, NameAt(_position), _isTutorial);
}

void TavikGame::HideTavikOptionPanels() {
    SelectTavikOptionPanelFirst->Hide();
    SelectTavikOptionPanel->Hide();
}

// Card::TryHit has already made the card invalid when an option panel opens, so it must be made
// valid again before the hand is rebuilt.
void TavikGame::ReturnTavikToTheHand(const CardValue& validCard) {
    MainPlayer().Hand->SetValidCard(validCard);
    RebulidMainHand();
}

void TavikGame::SendHit(const CardValue& cardValue) {
    // A copy: the card's view, which holds the value, moves on during these calls.
    CardValue card = cardValue;
    // The status encodes place and seat in one number: seat 2 gives kTable + 2, the same sum that
    // CheckTableForSuitOrder compares with.
    card.Status = place::kTable + _position;
    MainPlayer().SetHit(card, CardSuit::suit_I, true);
    _interface->SendHit(card);
    if (!DemandsSuit(card)) return;
    // The card is shown and sent first, and the demand is then noted at once without waiting for a
    // command that carries the table.
    _isTavikOptionSuitOrdered = _isTavikOptionSuitOrderedForMainPlayer = true;
    UpdateChatButtons();
}

void TavikGame::HideShadowForNextCard(const Card& card) {
    MainPlayer().Hand->HideShadowForNextCard(card);
}

void TavikGame::RebulidMainHand() {
    MainPlayer().Hand->RebulidCards(true);
}

void TavikGame::ResortMainHand() {
    MainPlayer().Hand->SortCards(_trumpSuit);
}

void TavikGame::CheckTableForSuitOrder(const CardList& cards) {
    // On a full table no player is left to answer a demand, so it no longer counts. If the main
    // player sits at seat 2, a demand with status kTable + 2 sets both flags, while one from seat
    // 3 sets only the first.
    const CardValue* demand = CountOf(cards) < kSeatCount ? FindIf(cards, DemandsSuit) : nullptr;
    _isTavikOptionSuitOrdered = demand != nullptr;
    _isTavikOptionSuitOrderedForMainPlayer = demand && demand->Status == place::kTable + _position;
    UpdateChatButtons();
}

void TavikGame::UpdateTavikOprionBallons(const GameCommandDTO& snapshot) {
    CheckTableForSuitOrder(snapshot.Table);
    // Old balloons go first, so a table without a demand ends up with none.
    HideTavikOptionBalloons();
    if (!_isTavikOptionSuitOrdered) return;
    for (const CardValue& card : snapshot.Table) GetPlayer(card.Seat()).ShowTavikDemand(card, _trumpSuit);
}

void TavikGame::HideTavikOptionBalloons() {
    for (const auto& player : Players) player->HideBalloonPhraseIfImmutable();
}

// The closing trick comes with the results and not with a turn, so its last card is played here
// for the seat in _lastWaitFor before the trick is collected.
void TavikGame::Results(const GameCommandDTO& results) {
    if (!Accepts("results", fault::InResults(results, _lastWaitFor))) return;
    CheckTableForSuitOrder(results.Table);
    HideTavikOptionBalloons();
    HideDeck();
    MaximizeChats();
    // Set before SetScoreList, so the refresh clears the bids, and before UpdateTrick, which then
    // leaves the distribution panel alone.
    _gameState = GameState::Results;
    UpdateTrick(results);
    if (!results.LastTrick.empty()) ShowPlayedCard(results, _lastWaitFor, CardSuit::suit_I);
    CollectTrick(results);
    SetScoreList(results.ScoreList);
    // Only the last line is announced; the test guards back(), which is undefined on an empty
    // list.
    if (!results.ScoreList.empty()) AnnounceScores(results.ScoreList.back());
}

void TavikGame::HideDeck() {
    Deck->Hide();
    LonelyTrump->PlayAnimationHide();
}

void TavikGame::AnnounceScores(const ScoreLine& line) {
    for (const int seat : kSeats) {
        if (auto verdict = VerdictOn(line.ScorePoints[seat]))
            Announce(std::move(verdict->Term), seat, std::move(verdict->Values));
    }
}

}  // namespace tavik
