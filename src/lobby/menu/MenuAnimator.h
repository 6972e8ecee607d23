#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Animator;
class Graphic;
class SelectGameAnimations;

/// Moves the panels of the main menu, one move at a time. A move forward is ignored while another plays; a move back
/// stops it where it stands and starts from there.
class MenuAnimator : public Component {
public:
    Ref<Node> SplashScreen;
    Ref<Animator> SplashScreenAnimator;
    Ref<Node> UserProfile;
    Ref<Node> HallOfFame;
    Ref<Node> Home;
    Ref<Node> SelectGame;
    Ref<Node> PrepareGame;
    Ref<tavik::SelectGameAnimations> SelectGameAnimations;
    Ref<Node> Singleplayer;
    Ref<Node> RoomsList;
    Ref<Node> RoomsCreate;
    Ref<Node> RoomsWaiting;
    Ref<Graphic> RoomsBlackout;
    Ref<Graphic> HomeBlackout;
    Ref<Node> Top20;
    Ref<Node> MenuHelpButton;
    float MiniProfileWidth = 327;

    void ShowSplashScreen();
    void HideSplashScreen();

    void MainMenuToSelectGame();
    void SelectGameToMainMenu();
    void ProfileToHallOfFame();
    void HallOfFameToProfile();

    void SelectGameToRight(Node& panel);
    void SelectGameToSingleplayer() { SelectGameToRight(*Singleplayer); }
    void SelectGameToRoomList() { SelectGameToRight(*RoomsList); }
    void SelectGameToRoomCreate() { SelectGameToRight(*RoomsCreate); }
    void SelectGameToRightExpand(Node& panel);
    void SelectGameToPrepareGame() { SelectGameToRightExpand(*PrepareGame); }

    void RightToSelectGame(Node& panel);
    void SingleplayerToSelectGame() { RightToSelectGame(*Singleplayer); }
    void RoomListToSelectGame() { RightToSelectGame(*RoomsList); }
    void RoomCreateToSelectGame() { RightToSelectGame(*RoomsCreate); }
    void RightToSelectGameExpand(Node& panel);
    void PreparGameToSelectGame() { RightToSelectGameExpand(*PrepareGame); }

    void LeftToRoomsWaiting(Node& left);
    void RoomsCreateToRoomsWaiting() { LeftToRoomsWaiting(*(_roomsLeftScreen = RoomsCreate)); }
    void RoomsListToRoomsWaiting() { LeftToRoomsWaiting(*(_roomsLeftScreen = RoomsList)); }
    void RoomsWaitingToLeft();
    /// From wherever the player is.
    void ShowRoomsWaitingImmediately();
    /// Opens the rating tab behind a black screen, and calls `whileBlack` there. It does not hold up other moves.
    void ShowGameSelectImmediately(Callback<> whileBlack = {});

    void MainMenuToBottomScreen(Node& panel);
    void MainMenuToTop20() { MainMenuToBottomScreen(*Top20); }
    void BottomScreenToMainMenu(Node& panel);
    void Top20ToMainMenu() { BottomScreenToMainMenu(*Top20); }

    /// Also true of a move that has only just been asked for.
    bool IsMoving() const { return _sequence.IsPlaying(); }

    void Awake() override;

private:
    /// Starts a move made of strands that all begin at once.
    template <class... Strands>
    void Move(const Strands&... strands);
    void SlideRight(Node& panel, float from);
    void SlideBack(Node& panel, float to);
    void SwapBehindBlackout(std::function<void()> swap);
    void HideInnerPanels() const;
    /// Where the profile panel shows only its strip, and where the home panel hides behind that.
    float StripX() const;
    Tween StripLeaves() const;
    /// Panels that wait beside the screen, or show only their strip, stay so when the screen changes.
    void FitScreen();

    Sequence _sequence;
    bool _isShlashHidden = true;
    Ref<Node> _roomsLeftScreen;
    /// The widths of the screen in menu and table units, as the panels were last placed for.
    Vec2 _widths;
};

}  // namespace tavik
