/*
 * Drives a single-player game by timers and callbacks: it asks the game for the next record, hands
 * it to the table and, where a bot has the turn, asks that bot. Initizlization starts a new game
 * or loads one and schedules the first step. After a deal the table calls DistributionDone, which
 * leads to the choice of trump or to NextWaitFor; from then on OnMoveMade brings NextWaitFor back
 * until the tricks are used up. Results then lead by timer to NextDistribution, which readies
 * another deal or ends the game.
 */
#include "rules/local/SinglePlayerServer.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "rules/bots/BruteForceBot.h"
#include "rules/bots/Level2V2Bot.h"

namespace tavik {
namespace {

// Longer than kSnapshotDelay, so the table gets the snapshot of a loaded game before play goes on.
constexpr float kResumeDelay = 0.6f;
constexpr float kResumeTurnDelay = 0.05f;
constexpr float kResumeDealDelay = 1.25f;
constexpr float kResultsSeconds = 5;

/// Takes one identity out of the list, so that no two bots of a game share it.
BotIdentity DrawIdentity(std::vector<BotIdentity>& identities, Random& dice) {
    // With no profile left, the game goes on with an empty identity for this bot.
    if (identities.empty()) {
        log::Error("The settings have too few bot profiles");
        return {};
    }
    const auto drawn = identities.begin() + dice.Range(0, CountOf(identities));
    BotIdentity identity = std::move(*drawn);
    identities.erase(drawn);
    return identity;
}

}  // namespace

Ref<SinglePlayerServer> SinglePlayerServer::Instance() {
    return App().State<Ref<SinglePlayerServer>>();
}

void SinglePlayerServer::Awake() {
    Claim(App().State<Ref<SinglePlayerServer>>(), *this);
}

bool SinglePlayerServer::Initizlization(LocalGameReceiver gameInterface, const SinglePlayerSetup& setup) {
    // Stored first, because the first save of a new game and the refusal of a bad one call them
    // below.
    _saveGame = setup.SaveGame;
    _deleteGame = setup.DeleteGame;
    if (!setup.Save) {
        // The game is set up without players at first, since SeatPlayers seeds its draw from the
        // leader and rules given here.
        _game.Initialize({}, kMainSeat, App().Dice().Pick(kSeats), setup.Rules, setup.Short);
        _game.SetUserList(SeatPlayers(setup));
        SaveGame();
        Invoke(&SinglePlayerServer::StartDistributionOnAce, kOpeningDelay);
    } else if (_game.LoadGame({}, *setup.Save) && _game.MainPlayerPosition() == kMainSeat) {
        _game.SetUserList(SeatPlayers(setup));
        Invoke(&SinglePlayerServer::NextAction, kResumeDelay);
    } else {
        log::Error("The saved single-player game cannot be loaded");
        _deleteGame();
        return false;
    }
    // The timers above run later, so they find the receiver in place.
    _gameInterface = std::move(gameInterface);
    Invoke(&SinglePlayerServer::UpdateGame, kSnapshotDelay);
    return true;
}

// Drawn from the game itself, so that a game that is continued shows each score under the name it was made by.
std::vector<UserItem> SinglePlayerServer::SeatPlayers(const SinglePlayerSetup& setup) {
    // The faces come out the same as long as the bot levels and the lists of identities also keep
    // their order.
    Random dice(_game.SeatingSeed());
    // A copy, as drawing takes identities out of the lists.
    LocalPlayers free = setup.Players;
    std::vector<UserItem> players{MainPlayer(setup.Players)};
    for (const BotType level : setup.Bots) {
        auto& identities = level == BotType::professional ? free.ProfessionalBots
                           : level == BotType::master     ? free.MasterBots
                                                          : free.EasyBots;
        // The player already holds the first place, so the three bots get seats 2, 3 and 4. Seat 1
        // gets no entry in _bots, and BotAt returns null for it.
        const int seat = CountOf(players) + 1;
        players.push_back(BotPlayer(seat, DrawIdentity(identities, dice)));
        _bots[seat] = AddBot(level);
    }
    return players;
}

BotBehaviour& SinglePlayerServer::AddBot(BotType level) {
    // Levels other than these two share one bot, just as SeatPlayers gives them the easy
    // identities.
    if (level != BotType::master && level != BotType::professional) return Owner().Add<Level2V2Bot>();
    auto& bot = Owner().Add<BruteForceBot>();
    bot.SetRange(level == BotType::master ? BruteForceBot::kMaster : BruteForceBot::kProfessional);
    return bot;
}

BotBehaviour* SinglePlayerServer::BotAt(int seat) const {
    const auto bot = _bots.find(seat);
    return bot == _bots.end() ? nullptr : bot->second.Get();
}

void SinglePlayerServer::GetDistribution() {
    _gameInterface.OnDealReceived(_game.GetDistribution());
    // Saved with the cards dealt, so a continued game has the same hands.
    SaveGame();
}

void SinglePlayerServer::DistributionDone() {
    _game.IsSplitState() ? AskForTrump() : NextWaitFor();
}

void SinglePlayerServer::FinishGame(int /*position*/) {
    CancelInvoke();
    for (const auto& [seat, bot] : std::exchange(_bots, {})) bot->Destroy();  // or one would still answer
    _gameInterface.OnGameDone(_game.GetPodium());
}

void SinglePlayerServer::NextAction() {
    switch (_game.GameState()) {
        case GameState::PrepareGame:
        case GameState::DistributionOnAce:
        // The score line is already in the save, so a game left at its results goes on to the next
        // deal; calling GetResults again would score the deal twice.
        case GameState::Results: Invoke(&SinglePlayerServer::NextDistribution, kResumeDealDelay); break;
        case GameState::Distribution:
            if (_game.IsSplitState()) return AskForTrump();
            [[fallthrough]];
        case GameState::Order:
        // The turn is issued again. The game works it out from the bids and the cards on the
        // table, so the same seat is asked.
        case GameState::Hit: Invoke(&SinglePlayerServer::NextWaitFor, kResumeTurnDelay); break;
        case GameState::GameDone: break;
    }
}

// The player at the table is not asked: the deal itself lets them pick.
void SinglePlayerServer::AskForTrump() {
    if (BotBehaviour* bot = BotAt(_game.TrumpPicker())) {
        bot->PickTrump(_game.GetBotArgs(), {*this, &SinglePlayerServer::SetTrump});
    }
}

void SinglePlayerServer::NextWaitFor() {
    // The player may move on the snapshot of a loaded game, before its turn is issued again.
    CancelInvoke(&SinglePlayerServer::NextAction);
    CancelInvoke(&SinglePlayerServer::NextWaitFor);

    // Bids come first, then tricks, and results when both are used up. Where BotAt finds no bot,
    // nothing more happens until the player's move arrives.
    if (_game.IsNextForOrderAvailable()) {
        const GameCommandDTO turn = _game.GetWaitForOrder();
        _gameInterface.OnWaitForReceived(turn);
        if (BotBehaviour* bot = BotAt(turn.WaitFor)) {
            bot->Order(turn, _game.GetBotArgs(), {*this, &SinglePlayerServer::MakeOrder});
        }
    } else if (_game.IsNextForHitAvailable()) {
        const GameCommandDTO turn = _game.GetWaitForHit();
        _gameInterface.OnWaitForReceived(turn);
        if (BotBehaviour* bot = BotAt(turn.WaitFor)) {
            bot->Hit(turn, _game.GetBotArgs(), {*this, &SinglePlayerServer::MakeHit});
        }
    } else {
        _gameInterface.OnResultsReceived(_game.GetResults());
        Invoke(&SinglePlayerServer::NextDistribution, kResultsSeconds);
    }
    // The text holds the state after the turn was set. What a bot is still working out is not part
    // of it, so a continued game asks the bot anew.
    SaveGame();
}

void SinglePlayerServer::NextDistribution() {
    if (_game.IsNextDistributionAvailable()) return ReadyCards();
    _gameInterface.OnGameDone(_game.GetPodium());
    // The last deal is over, so the game is no longer offered for continuing.
    _deleteGame();
}

}  // namespace tavik
