#pragma once

namespace tavik {

class Image;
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

/// The brand's logo, on the home panel and on the splash.
Image& MenuLogo(Node& parent);
/// Starts drawing the menu's largest picture on another thread, for a menu that is built a little later.
void PrepareMainMenu();
/// Keeps that picture hidden under `parent` until the menu is built.
void KeepMainMenuPrepared(Node& parent);

}  // namespace tavik
