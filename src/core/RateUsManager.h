#pragma once

/// Asks a player who is on a run of wins to rate the game, twice at most.
namespace tavik::RateUsManager {

/// Counts a finished rating game.
void SetGameFinished(int place);
/// Opens the reminder if one is due.
void ReturnToMainMenu();
void ShowRateApp();
/// Opens the game's page in the store, which counts as a reminder.
void GoRateApp();

}  // namespace tavik::RateUsManager
