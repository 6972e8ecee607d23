#pragma once

namespace tavik {

class LoadingScreenLogic;
class MenuAnimator;
class Node;
class ProfileMover;

/// The lobby's part of the main menu, with room for what the other folders add.
struct MainMenu {
    /// Its `UserProfile`, `HallOfFame`, `RoomsList` and `RoomsCreate` are empty panels as large as the screen.
    MenuAnimator& Animator;
    ProfileMover& Profile;
    /// The canvas of the panels.
    Node& Canvas;
    /// The part of the home panel beside the strip.
    Node& Home;
    /// A row for option cards.
    Node& RoomsTab;
    /// The canvas of the popups.
    Node& Popups;
    LoadingScreenLogic& LoadingScreenWithoutLoading;
};

MainMenu BuildMainMenu(Node& scene);

}  // namespace tavik
