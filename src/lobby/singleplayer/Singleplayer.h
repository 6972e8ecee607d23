#pragma once

#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"
#include "rules/GameCommandDTO.h"

// The lobby only writes a local game's terms into the preferences; the game scene starts it.
namespace tavik {

class Button;
class GameDropdown;
class LoadingScreenLogic;
class MenuAnimator;
class RatingGameStart;

/// The single-player entry of the game selection.
class SingleplayerTab : public Component {
public:
    Ref<LoadingScreenLogic> LoadingScreen;
    Ref<tavik::MenuAnimator> MenuAnimator;
    Ref<Button> ContinueButton;

    void NewGame() const;
    void ContinueGame() const;

    void Start() override;
};

/// The set-up panel of a game against bots.
class SingleplayerPrepare : public Component {
public:
    Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;
    Ref<GameDropdown> PickBot, PickRules, PickShort;
    /// Offered only while a saved game waits.
    Ref<Button> ContinueButton;

    void StartGame() const;
    void ContinueGame() const;
    void StartTutorial() const;

    void OnEnable() override;
};

/// What the player had asked for when the tutorial was offered.
struct PopupTutorialNewbieArgs : PopupArgs {
    tavik::RoomType RoomType = tavik::RoomType::unknown;
    bool IsShort = false;
};

/// Offers the tutorial, once, to a player who has never finished a game.
class PopupTutorialNewbie : public Component {
public:
    Ref<LoadingScreenLogic> LoadingScreen;
    Ref<tavik::RatingGameStart> RatingGameStart;
    Ref<tavik::SingleplayerTab> SingleplayerTab;

    void Show(PopupInfo info);
    void StartTutorial() const;
    /// Goes on to the game that was asked for.
    void Close() const;

private:
    PopupTutorialNewbieArgs _args;
};

SingleplayerPrepare& BuildSingleplayerPrepare(MenuAnimator& menu, LoadingScreenLogic& loading);
PopupTutorialNewbie& BuildTutorialOffer(Node& popups);

}  // namespace tavik
