// From the draw for the first dealer to the last bid.

#include "base/Algorithms.h"
#include "core/audio/Sound.h"
#include "engine/Localization.h"
#include "table/DealFacts.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"
#include "table/deck/Deck.h"
#include "table/deck/DistributionOnAce.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/seat/FilledTimer.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"
#include "table/seat/SuitWords.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

// A short game opens at this phase and a full one at phase 1, so ReadyCards sees no earlier deal
// to clear away in either.
constexpr int kFirstShortPhase = 9;

}  // namespace

// A rejected draw leaves _gameState and the deck as they were, because the check comes before
// both.
void TavikGame::DrawLeader(const GameCommandDTO& draw) {
    if (!Accepts("draw_leader", fault::InDraw(draw, CurrentDeckSize()))) return;
    _gameState = draw.GameState;
    Deck->RunDistributionOnAce(CurrentDeckSize(), draw.Table, draw.FirstCardOnAce);
}

// A single-player game skips the Accepts check, as the first operand ends the condition. The two
// pick times are stored here because DistributionSplitDone, which hands them to the picker, gets
// no command to read them from.
void TavikGame::ReadyCards(const GameCommandDTO& ready) {
    if (!_isSinglePlayer && !Accepts("readycards")) return;
    _gameState = ready.GameState;
    _moveTimePickTrump = ready.MoveTime;
    _moveTimPenaltyPickTrump = ready.MoveTimePenalty;
    // Seats and the last trick are cleared only when a deal follows an earlier one. In a short
    // game phase 9 goes straight to GetDistribution, while phase 10 clears the table first; a
    // Split of kSplitRest or above also skips the clearing.
    if (ready.Split < kSplitRest && ready.GamePhase != (_short ? kFirstShortPhase : 1)) {
        for (const auto& player : Players) player->SetDefaultState();
        LastTrickHelper->SetDefaultState();
    }
    GetDistribution();
}

void TavikGame::GetDistribution() {
    UpdateScoreNamesColor();
    _interface->GetDistribution();
}

// A command brings a whole deal, the first part of a split one, or its rest. The first two go to
// StartDeal with the dealer's seat, the rest to ContinueDeal with the seat after the dealer, which
// picked the trump. The shared fields are written before either runs.
void TavikGame::Deal(const GameCommandDTO& deal) {
    if (!Accepts("deal", fault::InDeal(deal, CurrentDeckSize()))) return;
    CheckTableForSuitOrder(deal.Table);
    UpdateScoreNamesColor();
    DistributionOnAce->SetDefaultState();
    _gameState = deal.GameState;
    _trumpSuit = deal.TrumpSuit;

    const int dealer = DealerOf(deal.GamePhase, deal.GameLeader);
    if (deal.Split == kSplitRest) ContinueDeal(deal, SeatAfter(dealer));
    if (deal.Split == kWholeDeal || deal.Split == kSplitFirstPart) StartDeal(deal, dealer);
}

// For the first part of a split deal the deck gets suit_I and no trump card, whatever the command
// carries, since the trump is still to be picked.
void TavikGame::StartDeal(const GameCommandDTO& deal, int dealer) {
    const bool whole = deal.Split == kWholeDeal;
    Deck->DistributionStart(CurrentDeckSize(), deal.Hands, whole ? deal.TrumpSuit : CardSuit::suit_I,
                            whole ? deal.Trump : std::nullopt, dealer, AnchorOf(dealer));
    DistributionPanel->SetDistributionLenght(DealLength(deal), DistributionPanel::kNoBids);
    Announce(deal.GamePhase == 1 ? "StatusBar/DistributionFirstDealer" : "StatusBar/DistributionDealer", dealer,
             {std::to_string(DealLength(deal))});
    // The seat awaited in the previous deal must not linger: WaitForHit and Results pass this
    // field to their checks and take it as the seat that closed the trick.
    _lastWaitFor = 0;
}

void TavikGame::ContinueDeal(const GameCommandDTO& deal, int picker) {
    if (picker == _position) PickTrumpSuitPanel->Hide();
    GetPlayer(picker).Timer->Stop();
    LonelyTrump->PlayAnimationShow(deal.TrumpSuit, AnchorOf(picker));
    // The command repeats the cards of the first part at the front of Hands, so only the tail goes
    // to the deck. Hands must hold at least kFirstPartCards cards for this range to be valid.
    Deck->DistributionContinue(CardList(deal.Hands.begin() + kFirstPartCards, deal.Hands.end()), deal.TrumpSuit);
    MaximizeChats();
    AnnounceTrump(deal.TrumpSuit, picker);
    _lastWaitFor = 0;
}

// The choice is shown twice, in the picker's balloon and in the status line. suit_T has texts of
// its own that take no suit name or symbol.
void TavikGame::AnnounceTrump(CardSuit trumpSuit, int picker) {
    sound::Play("balloons");
    if (trumpSuit == CardSuit::suit_T) {
        GetPlayer(picker).ShowBalloonPhrase({}, Translate("StatusChatMessage/SuitOrderedT"));
        return Announce("StatusBar/SuitOrderedT", picker);
    }
    GetPlayer(picker).ShowBalloonPhrase(
        {}, Translate("StatusChatMessage/SuitOrdered", SuitText(trumpSuit), ColoredSuitSymbol(trumpSuit)));
    Announce("StatusBar/SuitOrdered", picker,
             {SuitText(trumpSuit), Translate(fmt::format("Common/Suit/Sprite/{}", NameOf(trumpSuit)))});
}

void TavikGame::DistributionDone() {
    _interface->SendDistributionDone();
}

void TavikGame::GrabDistributedCards(CardSuit trumpSuit) {
    for (const auto& player : Players) player->Hand->GrabDistributedCards(trumpSuit);
}

// Only the seat after the dealer, the one that picks the trump in a split deal, takes up its cards
// here; the other overload does it for all players.
void TavikGame::GrabDistributedCards(int dealer, CardSuit trumpSuit) {
    GetPlayer(SeatAfter(dealer)).Hand->GrabDistributedCards(trumpSuit);
}

// Runs between the two parts of a split deal. The stored move time fills the first two time values
// and the penalty the third, so ReadyCards must have run before.
void TavikGame::DistributionSplitDone(int dealer, CardSuit /*trumpSuit*/) {
    const int picker = SeatAfter(dealer);
    GetPlayer(picker).GoPickSuit({_moveTimePickTrump, _moveTimePickTrump, _moveTimPenaltyPickTrump});
    Announce("StatusBar/SuitOrder", picker);
    if (picker == _position) PickTrumpSuitPanel->Show(NameAt(_position));
    if (_isSinglePlayer) DistributionDone();
}

void TavikGame::SendTrump(CardSuit trumpSuit) {
    _interface->SendTrump(trumpSuit);
}

// Commands in a state other than Order or Hit are dropped without a check.
void TavikGame::WaitFor(const GameCommandDTO& turn) {
    if (turn.GameState == GameState::Order) WaitForOrder(turn);
    if (turn.GameState == GameState::Hit) WaitForHit(turn);
}

void TavikGame::WaitForOrder(const GameCommandDTO& turn) {
    const bool accepted = Accepts("wait_for", fault::InOrderTurn(turn));
    // This runs for a rejected turn too; the verdict is taken before it and acted on only after
    // it.
    CatchUpIfNoDeal();
    if (!accepted) return;

    _gameState = GameState::Order;
    // The seat before the awaited one has just bid. With no orders yet the first bidder is being
    // asked, and there is nothing to show.
    if (!turn.Orders.empty()) ShowOrder(turn, SeatBefore(turn.WaitFor));
    turn.WaitFor == _position ? PromptForOrder(turn) : MaximizeChats();
    // The bid and the prompt are already on the table here; the flag only keeps the running timer
    // from being started again.
    if (turn.TutorialDoesntRerunPlayerTimer) return;
    GetPlayer(turn.WaitFor).GoOrder(TimesOf(turn));
}

void TavikGame::ShowOrder(const GameCommandDTO& turn, int seat) {
    const int order = ValueOf(turn.Orders, seat);
    GetPlayer(seat).SetOrder(order);
    GetPlayer(seat).ShowBalloonOrder(order);
    // The panel closes once the main player's own bid arrives, whether or not it was sent from the
    // panel.
    if (seat == _position) OrderPanel->Hide();
}

void TavikGame::PromptForOrder(const GameCommandDTO& turn) {
    bool anyDenied = false;
    // Bids run from 0 up to the deal length inclusive. With a length of 3 and 0, 1 and 3
    // available, only 2 is announced as an exception, and the plain prompt below is skipped.
    for (int order = 0; order <= DealLength(turn); ++order) {
        if (Includes(turn.OrdersAvailable, order)) continue;
        anyDenied = true;
        Announce("StatusBar/GoOrderExcept", _position, {OrderText(order)});
    }
    if (!anyDenied) Announce("StatusBar/GoOrder", _position);

    if (turn.TutorialOnlyTimer) return;
    OrderPanel->Show(DealLength(turn), turn.OrdersAvailable, NameAt(_position),
                     _isTutorial ? turn.TutorialOrder : OrderPanel::kNoTutorial);
}

void TavikGame::SendOrder(int order) {
    _interface->SendOrder(order);
}

}  // namespace tavik
