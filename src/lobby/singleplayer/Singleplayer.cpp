/*
 * Starts singleplayer games, new, saved or tutorial, by writing the choice into the user
 * preferences and then launching a loading screen. The preferences carry the settings, so they
 * must be complete before the launch. A newcomer who asks for a new game is first offered the
 * tutorial in a popup, which keeps the original request and repeats it when closed.
 */
#include "lobby/singleplayer/Singleplayer.h"

#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/popups/PopupController.h"
#include "engine/widgets/Button.h"
#include "lobby/Gate.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/selection/RatingGameStart.h"

namespace tavik {
namespace {

// Shared by the tab and the preparation screen. It writes no rules, length or bots, so those
// preferences keep their values.
void ContinueSavedGame(LoadingScreenLogic& loading) {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetSingleplayerEnabled(true);
    preferences.SetSingleplayerHasSave(true);
    preferences.SetSingleplayerGameOptions("continue");
    loading.LounchLoading();
}

void BeginTutorial(LoadingScreenLogic& loading, GameRules rules) {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetSingleplayerGameRules(rules);
    // The tutorial is played as a full game, whatever length was chosen before.
    preferences.SetSingleplayerShort(false);
    preferences.SetSingleplayerTutorialEnabled(true);
    loading.LounchLoading();
}

}  // namespace

void SingleplayerTab::Start() {
    // Read once at the start, while SingleplayerPrepare checks the save each time it is enabled.
    ContinueButton->SetInteractable(Managers::Preferences().SingleplayerHasSave());
}

void SingleplayerTab::NewGame() const {
    if (IsNewcomer()) {
        // The room type tells the popup's Close which request to repeat.
        return Popups().ShowPopup(PopupType::TutorialNewbie,
                                  PopupTutorialNewbieArgs{{}, RoomType::singleplayer, false});
    }
    Managers::Preferences().SetSingleplayerShort(false);
    MenuAnimator->SelectGameToSingleplayer();
}

void SingleplayerTab::ContinueGame() const {
    ContinueSavedGame(*LoadingScreen);
}

void SingleplayerPrepare::OnEnable() {
    ContinueButton->Owner().SetActive(Managers::Preferences().SingleplayerHasSave());
}

void SingleplayerPrepare::StartGame() const {
    Managers::Analytics().SendStartSingleplayerEvent();
    UserPreferenceManager& preferences = Managers::Preferences();
    // One choice sets the level of all three opponents.
    const BotType bot{PickBot->Value};
    preferences.SetSingleplayerEnabled(true);
    preferences.SetSingleplayerGameRules(GameRules{PickRules->Value});
    // The length list counts from short: 0 is a short game, any other value a full one.
    preferences.SetSingleplayerShort(PickShort->Value == 0);
    preferences.SetSingleplayerLeftBot(bot);
    preferences.SetSingleplayerTopBot(bot);
    preferences.SetSingleplayerRightBot(bot);
    // Starting anew gives up the earlier save: the continue buttons read this flag and are not
    // offered again until it is set.
    preferences.SetSingleplayerHasSave(false);
    preferences.SetSingleplayerGameOptions("new");
    LoadingScreenWithoutLoading->LounchLoading();
}

void SingleplayerPrepare::ContinueGame() const {
    ContinueSavedGame(*LoadingScreenWithoutLoading);
}

void SingleplayerPrepare::StartTutorial() const {
    BeginTutorial(*LoadingScreenWithoutLoading, GameRules{PickRules->Value});
}

void PopupTutorialNewbie::Show(PopupInfo info) {
    // Arguments of another type are ignored, and the earlier ones stay.
    if (const auto* args = info.As<PopupTutorialNewbieArgs>()) _args = *args;
}

void PopupTutorialNewbie::StartTutorial() const {
    Managers::Preferences().SetDontShowTutorialMessage(true);
    BeginTutorial(*LoadingScreen, GameRules::Classic);
}

void PopupTutorialNewbie::Close() const {
    // Must be stored before the request is repeated, because both paths below ask IsNewcomer
    // again.
    Managers::Preferences().SetDontShowTutorialMessage(true);
    Popups().HidePopup(PopupType::TutorialNewbie);
    // Goes through the full entry check again, with the length the player first asked for.
    if (_args.RoomType == RoomType::rating_game) RatingGameStart->PrepareRatingGame(_args.IsShort);
    if (_args.RoomType == RoomType::singleplayer) SingleplayerTab->NewGame();
}

}  // namespace tavik
