/*
 * Refreshes the game selection each time it receives the "OnOpened" message. Two independent
 * requests go out, one for the player's running game and one for the online figures, and their
 * answers fill the labels and buttons. Until the first is answered, no rating game can be started
 * or rejoined.
 */
#include "lobby/selection/SelectGameView.h"

#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "lobby/selection/RatingGameStart.h"
#include "net/GameRecords.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

// Turns a count of games into one of players: 25 games show as 100.
constexpr std::int64_t kPlayersInGame = 4;

}  // namespace

void SelectGameView::OnMessage(std::string_view message) {
    if (message == "OnOpened") OnOpened();
}

void SelectGameView::OnOpened() {
    UpdateCurrentGames();
    UpdateCurrentOnline();
    // Only ShowRunningGame unlocks the buttons, so they stay locked if the request fails or,
    // without a session or sign-in, is not sent.
    AllowNewGame(false);
    RatingGameRecover->SetActive(false);
}

void SelectGameView::UpdateCurrentGames() {
    if (!Managers::Preferences().HasSession() || !Managers::SignIn().IsAuthorized()) return;
    Managers::Http().GetCurrentGames({*this, [this](const HttpResponseResult&, const CurrentGamesDTO* games) {
                                          if (games) ShowRunningGame(*games);
                                      }});
}

void SelectGameView::UpdateCurrentOnline() {
    Managers::Http().GetCurrentOnline({*this, [this](const HttpResponseResult&, const CurrentOnlineDTO* online) {
                                           if (online) ShowFigures(*online);
                                       }});
}

void SelectGameView::ShowRunningGame(const CurrentGamesDTO& games) const {
    // An empty id means that no rating game is running. Starting and rejoining are thus never
    // offered together.
    const bool isRunning = !games.RatingGameId.empty();
    AllowNewGame(!isRunning);
    RatingGameRecover->SetCurrentGame(isRunning ? std::optional(games.RatingGameId) : std::nullopt);
}

void SelectGameView::ShowFigures(const CurrentOnlineDTO& online) const {
    RatingGamesOnline->SetText(std::to_string(kPlayersInGame * online.RatingGamesCount));
    RoomsOnline->SetText(std::to_string(kPlayersInGame * online.CustomGamesCount));
    RatingChipsBet->SetText(std::to_string(online.RatingGameChipsBet));
    RatingShortChipsBet->SetText(std::to_string(online.RatingGameShortChipsBet));
}

void SelectGameView::AllowNewGame(bool allowed) const {
    RegularGame->SetInteractable(allowed);
    ShortGame->SetInteractable(allowed);
}

}  // namespace tavik
