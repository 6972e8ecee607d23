/*
 * Counts finished games and decides when the rating popup is due, with all its state in the stored
 * preferences. `SetGameFinished` has to run before `ReturnToMainMenu`, which judges by the result
 * and counters it wrote.
 */
#include "core/RateUsManager.h"

#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "platform/device/Device.h"

namespace tavik::RateUsManager {
namespace {

constexpr int kShortestRunOfWins = 2;
// The index is the number of reminders already counted: the first needs 4 games, the second 15.
constexpr int kGamesBeforeReminder[] = {4, 15};

bool IsOnARun() {
    return Managers::Preferences().RatingGameWinCounter() >= kShortestRunOfWins;
}

void CountReminder() {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetRateAppShowCounter(preferences.RateAppShowCounter() + 1);
}

}  // namespace

void SetGameFinished(int place) {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetRatingGameCounter(preferences.RatingGameCounter() + 1);
    preferences.SetLastRatingGameResult(place);
    preferences.SetRatingGameWinCounter(place == 1 ? preferences.RatingGameWinCounter() + 1 : 0);
}

void ReturnToMainMenu() {
    UserPreferenceManager& preferences = Managers::Preferences();
    if (preferences.LastRatingGameResult() != 1 || !IsOnARun()) return;
    // When both reminders are due at once, the one popup counts for both.
    for (int reminder = 0; reminder < std::ssize(kGamesBeforeReminder); ++reminder) {
        // The counter is read afresh in each pass. With 15 games and no reminder yet, the first
        // pass raises it to 1 and the second to 2, after which neither index matches.
        if (preferences.RateAppShowCounter() == reminder &&
            preferences.RatingGameCounter() >= kGamesBeforeReminder[reminder]) {
            ShowRateApp();
        }
    }
}

void ShowRateApp() {
    if (!IsOnARun()) return;
    Popups().ShowPopup(PopupType::RateUs);
    CountReminder();
}

void GoRateApp() {
    App().Get<Device>().OpenUrl(Managers::Settings().StorePage());
    CountReminder();
}

}  // namespace tavik::RateUsManager
