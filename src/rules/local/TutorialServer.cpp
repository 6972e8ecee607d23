/*
 * Plays a scripted game by moving an index through a JSON list of actions. NextAction() drives it:
 * it raises the index, reads the action there and starts it or schedules it. Steps then lead back
 * to NextAction() when they end: through a timer, DistributionDone(), OnMoveMade(), or
 * NextWaitFor() once it has sent the results. Action() reads at the current index, so values
 * needed after a delay are taken out before the delay starts. Initizlization() has to run first,
 * because it loads the script and seats the bots.
 */
#include "rules/local/TutorialServer.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Node.h"
#include "rules/bots/SimpleBot.h"

namespace tavik {
namespace {

/// So that the player bids first in the first deal.
constexpr int kFirstLeader = 4;

}  // namespace

Ref<TutorialServer> TutorialServer::Instance() {
    return App().State<Ref<TutorialServer>>();
}

void TutorialServer::Awake() {
    Claim(App().State<Ref<TutorialServer>>(), *this);
}

void TutorialServer::Initizlization(LocalGameReceiver gameInterface, const LocalPlayers& players,
                                    std::string_view tutorialActions) {
    _gameInterface = std::move(gameInterface);
    std::vector<UserItem> seated{MainPlayer(players)};
    for (int bot = 0; bot < kSeatCount - 1; ++bot) {
        const int seat = kMainSeat + 1 + bot;
        // If there are fewer easy bots than free seats, the remaining seats get a default
        // BotIdentity.
        seated.push_back(BotPlayer(seat, bot < CountOf(players.EasyBots) ? players.EasyBots[bot] : BotIdentity()));
        _bots[seat] = Owner().Add<SimpleBot>();
    }
    _game.Initialize(std::move(seated), kMainSeat, kFirstLeader, GameRules::Classic, false);
    _tutorialActions = Json::Parse(tutorialActions);

    Invoke(&TutorialServer::UpdateGame, kSnapshotDelay);
    Invoke(&TutorialServer::NextAction, kOpeningDelay);
}

void TutorialServer::UpdateGame() {
    DebugLog::Instance().Log("SinglePlayer Server: UpdateGame");
    LocalServer::UpdateGame();
}

// Past the last action this returns a static empty value. Being static, it outlives the call, so
// the returned reference stays valid.
const Json& TutorialServer::Action() const {
    static const Json none;
    const auto actions = _tutorialActions["actions"].Items();
    return _currentAction < actions.size() ? actions[_currentAction] : none;
}

void TutorialServer::NextAction() {
    // The index starts at 0 and is raised before the first look, so entry 0 is never run. With
    // "init", "init", "show popup" the first call stops at index 2.
    do ++_currentAction;
    while (Action()["action"].Text() == "init");

    const std::string action = Action()["action"].Text();
    const float delay = Action()["delay"].Float();
    if (action == "show popup") {
        Invoke([this, key = Action()["popup"].Text(), last = Action()["last"].Bool()] { ShowPopup(key, last); }, delay);
    } else if (action == "distribution") {
        // The index stays on this action during the deal, because GetDistribution() reads the
        // hands and the trump from it. DistributionDone() then moves the script on.
        if (_game.IsNextDistributionAvailable()) ReadyCards();
    } else if (action == "wait for") {
        NextWaitFor();
    } else if (action == "wait") {
        Invoke(&TutorialServer::NextAction, delay);
    }
}

void TutorialServer::ShowPopup(const std::string& key, bool last) {
    const bool negative = key == "itog_1" && _game.GameRules() != GameRules::Classic;
    _gameInterface.ShowTutorialPopup((negative ? "Tutorial/Negative/" : "Tutorial/Classic/") + key, last);
}

void TutorialServer::GetDistribution() {
    CardList hands;
    for (const int seat : kSeats) {
        for (CardValue card : CardValue::ListFromJson(Action()["hands"][std::to_string(seat)]).value_or(CardList())) {
            // The hands are merged into one list, so each card carries its seat in Status. A seat
            // whose hand can't be read adds no cards.
            card.Status = seat;
            hands.push_back(std::move(card));
        }
    }
    _gameInterface.OnDealReceived(_game.GetDistribution(hands, CardValue::FromJson(Action()["trump"])));
}

// Asks for a bid if one is due, otherwise for a card. When neither is due, it sends the results
// and goes straight to the next action, since no move will follow to do that.
void TutorialServer::NextWaitFor() {
    const bool bidding = _game.IsNextForOrderAvailable();
    if (!bidding && !_game.IsNextForHitAvailable()) {
        log::Info("Tutorial Results");
        _gameInterface.OnResultsReceived(_game.GetResults());
        return NextAction();
    }

    GameCommandDTO turn = bidding ? OrderTurn() : HitTurn();
    if (turn.WaitFor == kMainSeat) {
        // Both flags must be read before NextAction() raises the index, or they would come from
        // the following action. A turn with "only timer" moves the script on here, as it waits for
        // no move.
        turn.TutorialOnlyTimer = Action()["only timer"].Bool();
        turn.TutorialDoesntRerunPlayerTimer = Action()["does not rerun player timer"].Bool();
        if (turn.TutorialOnlyTimer) NextAction();
    }
    _gameInterface.OnWaitForReceived(turn);
}

GameCommandDTO TutorialServer::OrderTurn() {
    log::Info("Tutorial NextWaitFor Order");
    GameCommandDTO turn = _game.GetWaitForOrder();
    const int order = Action()["order"].Int();
    if (turn.WaitFor == kMainSeat) {
        turn.TutorialOrder = order;
    } else {
        // The seat and the bid are copied into the callback, which runs only after the delay. The
        // player's bid is just passed along in the turn, not made here.
        Invoke([this, seat = turn.WaitFor, order] { MakeOrder(seat, order); }, Action()["delay"].Float());
    }
    return turn;
}

GameCommandDTO TutorialServer::HitTurn() {
    GameCommandDTO turn = _game.GetWaitForHit();
    log::Info("Tutorial NextWaitFor Hit, waitFor: {}, MainPlayerPosition: {}", turn.WaitFor, kMainSeat);
    const std::optional<CardValue> card = CardValue::FromJson(Action()["card"]);
    if (turn.WaitFor == kMainSeat) {
        turn.TutorialCard = card;
    } else if (card) {
        // A bot's move is scheduled only when the script names a card, so the optional always
        // holds a value when it is dereferenced here.
        Invoke([this, seat = turn.WaitFor, card] { MakeHit(seat, *card); }, Action()["delay"].Float());
    }
    return turn;
}

}  // namespace tavik
