/*
 * Runs a game inside the app: calls change or query _game, and its replies go straight to
 * _gameInterface. A move is applied before OnMoveMade runs, and the trump is picked before the
 * ready cards are read, so the interface is told of the state after the change. The player records
 * for the main seat and the bots are built here from one set of defaults.
 */
#include "rules/local/LocalServer.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {
namespace {

UserItem SeatedPlayer(int seat, std::string id, std::string username) {
    UserItem user;
    // The chain runs right to left, so Uid takes over the string and Id gets a copy.
    user.Id = user.Uid = std::move(id);
    user.Username = std::move(username);
    user.Position = seat;
    user.Country = "RUS";
    user.Rating = 123;
    user.Division = 1;
    user.Online = true;
    return user;
}

}  // namespace

LocalServer::LocalServer() : _game(App().Dice()) {}

void LocalServer::Resign() {
    log::Info("One SinglePlayerServer Destroyed");
    Owner().Destroy();
}

UserItem LocalServer::MainPlayer(const LocalPlayers& players) {
    UserItem user = SeatedPlayer(kMainSeat, "main player", players.GuestName);
    // Without a profile, the guest name and the defaults from SeatedPlayer stay, and no picture is
    // set.
    if (const auto& profile = players.Profile) {
        user.Username = profile->Username();
        user.Country = profile->Country;
        user.Rating = profile->Rating;
        user.League = profile->League;
        user.Division = profile->Division;
        user.BotAvatar = players.Picture;
    }
    return user;
}

UserItem LocalServer::BotPlayer(int seat, const BotIdentity& identity) {
    UserItem user = SeatedPlayer(seat, identity.Codename, identity.Username);
    // Bots keep the default country and rating.
    user.League = identity.League;
    user.Division = identity.Division;
    user.BotAvatar = identity.Picture;
    return user;
}

void LocalServer::UpdateGame() {
    _gameInterface.OnUpdateGameReceived(_game.GetUpdateGame());
}

void LocalServer::StartDistributionOnAce() {
    _gameInterface.OnDrawLeaderReceived(_game.GetDistributionOnAce());
}

void LocalServer::UpdateWaitForHit() {
    _gameInterface.OnUpdateWaitForReceived(_game.GetWaitForHit());
}

void LocalServer::SetTrump(CardSuit trumpSuit) {
    _game.PickTrump(trumpSuit);
    ReadyCards();
}

void LocalServer::MakeOrder(int position, int order) {
    _game.MakeOrder(position, order);
    OnMoveMade();
}

void LocalServer::MakeHit(int position, const CardValue& hitCard) {
    _game.MakeHit(position, hitCard);
    OnMoveMade();
}

void LocalServer::ReadyCards() {
    _gameInterface.OnUReadyCards(_game.GetReadyCards());
}

}  // namespace tavik
