/*
 * Puts the whole menu scene together: room channels, canvases, panels, loading overlays and
 * popups. MenuAnimator is the hub; AddPanels fills its references first, and the builders that
 * follow put content into those panels. Components made by one builder are then handed to others,
 * such as the rating start, which both MenuSceneLoaded and the tutorial offer use.
 */
#include "lobby/menu/MainMenu.h"

#include "core/ui/Kit.h"
#include "engine/motion/Animator.h"
#include "lobby/channels/AutoRoomChannel.h"
#include "lobby/channels/CustomRoomChannel.h"
#include "lobby/help/HelpPopups.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/HomeScreen.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/menu/ProfileMover.h"
#include "lobby/selection/RatingGameStart.h"
#include "lobby/selection/SelectGameLayout.h"
#include "lobby/singleplayer/Singleplayer.h"
#include "lobby/tops/Top20Screen.h"
#include "lobby/waiting/AutoRoomPrepare.h"

namespace tavik {
namespace {

// Popups lie over the menu but under the loading overlays, whose order is kLoadingOrder, 100.
constexpr int kBackdropOrder = -2, kPopupsOrder = 10;
constexpr std::string_view kLogo = "brand/logo";
constexpr Vec2 kLogoSize = {520, 300};

Node& AddPanel(Node& canvas, std::string name) {
    return ui::Hidden(canvas.AddChild(std::move(name)).Stretch());
}

Graphic& AddBlackout(Node& canvas, std::string name) {
    return ui::Background(ui::Named(std::move(name), ui::InputCover(canvas)), kClear, 0);
}

// A panel that slides away uncovers the next, so those further into the menu lie lower.
void AddPanels(Node& canvas, MenuAnimator& menu) {
    menu.Singleplayer = AddPanel(canvas, "Singleplayer");
    menu.RoomsList = AddPanel(canvas, "RoomsList");
    menu.RoomsCreate = AddPanel(canvas, "RoomsCreate");
    menu.SelectGame = AddPanel(canvas, "SelectGame");
    // AddPanel hides what it makes, so Home and UserProfile are switched on again as the panels
    // seen at the start.
    menu.Home = AddPanel(canvas, "Home").SetActive(true);
    menu.Top20 = AddPanel(canvas, "Top20");
    menu.UserProfile = AddPanel(canvas, "UserProfile").SetActive(true);
    menu.HallOfFame = AddPanel(canvas, "HallOfFame");
    menu.SplashScreen = AddPanel(canvas, "Splash");
    menu.RoomsBlackout = AddBlackout(canvas, "RoomsBlackout");
    menu.HomeBlackout = AddBlackout(canvas, "HomeBlackout");
}

void BuildSplash(MenuAnimator& menu) {
    ui::Felt(*menu.SplashScreen);
    MenuLogo(*menu.SplashScreen);
    // There is no transition back, so once "hidden" has been true the splash stays in its Hidden
    // state.
    menu.SplashScreenAnimator =
        menu.SplashScreen->Add<Animator>().State("Shown").State("Hidden").When("Shown", "hidden", true, "Hidden");
}

void BuildRatingRoom(Node& scene, MenuAnimator& menu) {
    const WaitingScreenView view = BuildWaitingScreen(scene, "RatingRoom", "Waiting/Title", WaitingKind::RatingRoom);
    auto& room = view.Root.Add<AutoRoomPrepare>();
    view.Wire(room, menu);
    view.Header.Back.OnClick(room, &AutoRoomPrepare::Leave);
    // The same hint plate as on the loading screen, here with a width of 860.
    ui::Sized(BuildHint(view.Footer), {860, 0});
    menu.PrepareGame = view.Root;
}

}  // namespace

Image& MenuLogo(Node& parent) {
    return ui::Art(parent, kLogo, kLogoSize);
}

void PrepareMainMenu() {
    // Shares path and size with MenuLogo, so that the picture prepared is the one the menu asks
    // for.
    ui::PrepareArt(kLogo, kLogoSize);
}

void KeepMainMenuPrepared(Node& parent) {
    // A logo that is not shown, which lasts as long as `parent` keeps it.
    ui::Hidden(MenuLogo(parent));
}

MainMenu BuildMainMenu(Node& scene) {
    scene.AddChild().Add<AutoRoomChannel>();
    scene.AddChild().Add<CustomRoomChannel>();
    ui::Felt(scene.AddChild().Add<Canvas>(kBackdropOrder).Owner());
    Node& canvas = scene.AddChild("Menu").Add<Canvas>().Owner();
    Node& popups = scene.AddChild("Popups").Add<Canvas>(kPopupsOrder).Owner();
    // Two overlays are built because the ways into a game differ: the tutorial offer takes the one
    // with progress, single player the brief one, and game selection receives both.
    LoadingScreenLogic& loading = BuildLoadingScreen(scene, LoadingLook::WithProgress);
    LoadingScreenLogic& briefLoading = BuildLoadingScreen(scene, LoadingLook::Brief);

    auto& menu = canvas.Add<MenuAnimator>();
    // Has to come before the builders below, as BuildSplash and BuildHome go straight to the
    // panels through the menu's references.
    AddPanels(canvas, menu);
    BuildSplash(menu);
    BuildRatingRoom(scene, menu);
    BuildTop20(menu);
    // Built before the tutorial offer, which needs its Rating and Singleplayer parts.
    const SelectGamePanel selection = BuildSelectGame(menu, loading, briefLoading);
    Node& home = BuildHome(menu, BuildSingleplayerPrepare(menu, briefLoading));

    auto& profile = menu.UserProfile->Add<ProfileMover>();
    profile.Container = menu.UserProfile;

    // Sits on the canvas and not on a panel, since most panels start inactive.
    auto& loaded = canvas.Add<MenuSceneLoaded>();
    loaded.MenuAnimator = menu;
    loaded.RatingGameStart = selection.Rating;

    PopupTutorialNewbie& offer = BuildTutorialOffer(popups);
    offer.LoadingScreen = loading;
    offer.RatingGameStart = selection.Rating;
    offer.SingleplayerTab = selection.Singleplayer;
    BuildHelpPopups(popups);

    return {menu, profile, canvas, home, selection.RoomsTab, popups, briefLoading};
}

}  // namespace tavik
