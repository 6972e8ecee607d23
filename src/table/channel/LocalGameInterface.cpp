/*
 * Connects the table's controller to a game server on the same device by direct calls. Moves and
 * requests go through Server() to the server that the subclass has made, and commands come back
 * through the handlers that Receiver() binds to the controller. Init has to come before any move,
 * since it creates the server and gives it those handlers.
 */
#include "table/channel/LocalGameInterface.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Sprite.h"
#include "platform/Resources.h"
#include "platform/graphics/Picture.h"
#include "rules/local/SinglePlayerServer.h"
#include "rules/local/TutorialServer.h"
#include "table/TavikGame.h"

namespace tavik {
namespace {

// Nicknames are translated while the list is built; codenames are passed on unchanged.
std::vector<BotIdentity> Identities(const std::vector<BotProfile>& profiles) {
    std::vector<BotIdentity> bots;
    for (const BotProfile& profile : profiles) {
        bots.push_back({profile.Codename, Translate(profile.Nickname), profile.League, profile.Division,
                        std::make_shared<const Sprite>(Sprite::Art(profile.Avatar))});
    }
    return bots;
}

LocalPlayers AvailablePlayers() {
    const GameSettings& settings = Managers::Settings();
    LocalPlayers players{.GuestName = Translate("Popup/AuthGuest/Guest"),
                         .EasyBots = Identities(settings.EasyBots),
                         .MasterBots = Identities(settings.MasterBots),
                         .ProfessionalBots = Identities(settings.ProfessionalBots)};
    // Without a stored rating, Profile and Picture keep their defaults. A rating without an avatar
    // fills in the Profile alone.
    if (auto& preferences = Managers::Preferences(); preferences.HasUserRating()) {
        players.Profile = preferences.UserRating();
        if (auto avatar = preferences.UserAvatar())
            players.Picture = std::make_shared<const Sprite>(std::move(*avatar));
    }
    return players;
}

// The two callbacks keep a reference to the preferences, not to the setup, so they can run long
// after this function has returned. Deleting a game only lowers the flag here and does not touch
// the saved text.
SinglePlayerSetup ChosenSetup() {
    UserPreferenceManager& preferences = Managers::Preferences();
    SinglePlayerSetup setup{
        .Players = AvailablePlayers(),
        .Rules = preferences.SingleplayerGameRules(),
        .Short = preferences.SingleplayerShort(),
        .Bots = {preferences.SingleplayerLeftBot(), preferences.SingleplayerTopBot(),
                 preferences.SingleplayerRightBot()},
        .SaveGame = {preferences,
                     [&preferences](const std::string& save) {
                         // The text is stored before the flag is raised, so the flag does not
                         // announce a save that is not there yet.
                         preferences.SetSingleplayerSave(save);
                         preferences.SetSingleplayerHasSave(true);
                     }},
        .DeleteGame = {preferences, [&preferences] { preferences.SetSingleplayerHasSave(false); }},
    };
    // Any option but "new" hands over the stored save, to be resumed.
    if (preferences.SingleplayerGameOptions() != "new") setup.Save = preferences.SingleplayerSave();
    return setup;
}

template <class Server>
Server& AddServer(TavikGame& game) {
    Node& node = game.Owner().AddChild("Server");
    auto& server = node.Add<Server>();
    // The node is woken at once, so that this has happened before the caller initializes the
    // server.
    node.Wake();
    return server;
}

}  // namespace

void LocalGameInterface::GetDistribution() {
    Server().GetDistribution();
}

void LocalGameInterface::SendDistributionDone() {
    Server().DistributionDone();
}

void LocalGameInterface::SendTrump(CardSuit trump) {
    Server().SetTrumpMain(trump);
}

void LocalGameInterface::SendOrder(int order) {
    Server().MakeOrderMain(order);
}

void LocalGameInterface::UpdateWaitFor() {
    Server().UpdateWaitForHit();
}

void LocalGameInterface::SendHit(const CardValue& cardValue) {
    Server().MakeHitMain(cardValue);
}

// Each entry pairs an owner with a handler. Most lead straight to a method of the controller; the
// update of a turn passes through a filter owned by this channel.
LocalGameReceiver LocalGameInterface::Receiver() {
    return {
        .OnUpdateGameReceived = {_game, &TavikGame::UpdateGame},
        .OnDrawLeaderReceived = {_game, &TavikGame::DrawLeader},
        .OnUReadyCards = {_game, &TavikGame::ReadyCards},
        .OnDealReceived = {_game, &TavikGame::Deal},
        .OnWaitForReceived = {_game, &TavikGame::WaitFor},
        .OnUpdateWaitForReceived = {*this,
                                    [this](const GameCommandDTO& turn) {
                                        // The controller is told about an updated turn only during
                                        // play. In any other state, such as Order, the update is
                                        // dropped.
                                        if (turn.GameState == GameState::Hit) _game.UpdateWaitForHit(turn);
                                    }},
        .OnResultsReceived = {_game, &TavikGame::Results},
        .OnGameDone = {_game, &TavikGame::UpdateGameDone},
        .ShowTutorialPopup = {_game, &TavikGame::ShowTutorialPopup},
    };
}

void SinglePlayerInterface::Init(const std::string& /*gameId*/) {
    _server = AddServer<SinglePlayerServer>(_game);
    // `_isRunning` stays false until the server has answered, so an UpdateGame or FinishGame that
    // comes in meanwhile does nothing. If the start fails it remains false, and the player is sent
    // back to the main menu.
    _isRunning = _server->Initizlization(Receiver(), ChosenSetup());
    if (!_isRunning) _game.ExitToMainMenu();
}

void SinglePlayerInterface::UpdateGame() {
    if (_isRunning) _server->UpdateGame();
}

void SinglePlayerInterface::FinishGame(const std::string& /*gameResults*/) {
    if (_isRunning) _server->FinishGame(1);
}

// Valid only after Init, which sets the reference.
LocalServer& SinglePlayerInterface::Server() const {
    return *_server;
}

void TutorialInterface::Init(const std::string& /*gameId*/) {
    _server = AddServer<TutorialServer>(_game);
    // If the script cannot be read, the server is still started, with an empty text in its place.
    _server->Initizlization(Receiver(), AvailablePlayers(),
                            Resources::Read(Managers::Settings().TutorialActions).value_or(""));
}

void TutorialInterface::UpdateGame() {
    _server->UpdateGame();
}

void TutorialInterface::NextAction() {
    _server->NextAction();
}

LocalServer& TutorialInterface::Server() const {
    return *_server;
}

}  // namespace tavik
