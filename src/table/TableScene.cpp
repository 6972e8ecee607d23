#include "table/TableScene.h"

#include "core/ui/Kit.h"
#include "core/ui/pools/PoolManager.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/MessagePopups.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/Canvas.h"
#include "engine/input/PointerHandler.h"
#include "table/GameInitiator.h"
#include "table/TableViews.h"
#include "table/TavikGame.h"
#include "table/deck/Deck.h"
#include "table/hud/GameMenuAnimations.h"
#include "table/hud/StatusBar.h"
#include "table/hud/UserMissedBlock.h"
#include "table/hud/YourTurn.h"
#include "table/panels/DistributionPanel.h"
#include "table/panels/LonelyTrump.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/panels/SelectTavikOptionPanel.h"
#include "table/trick/LastTrickHelper.h"

namespace tavik {
namespace {

/// The canvases from back to front. The cards lie at 0, between the seats and their balloons.
enum Order {
    kFelt = TableViews::kSeatsOrder - 2,
    kFigures,
    kStatus = 1,
    kPanels = TableViews::kBalloonsOrder + 1,
    kButtons,
    kChat,
    kBanner,
    kResults,
    kMenu,
    kOverlays,
    kPopups,
};

Node& BuildCanvas(Node& root, std::string name, Order order, Vec2 units = Canvas::kMenuUnits) {
    return root.AddChild(std::move(name)).Add<Canvas>(order, units).Owner();
}

Node& SafeArea(Node& canvas) {
    return canvas.AddChild("SafeArea").Stretch().Add<ApplySafeArea>().Owner();
}

void BuildCardViews(Node& root, TavikGame& game) {
    const TableViews views = BuildTableViews(root);
    game.Players = views.Players;
    game.Deck = views.Deck;
    game.DistributionOnAce = views.DistributionOnAce;
    game.CardsOnTable = views.CardsOnTable;
    game.LastTrick = views.LastTrick;
    game.LastTrickHelper = views.LastTrickHelper;
    Popups().locker3D = root.AddChild("TableLock").Add<Canvas>(kStatus).Owner().Add<Blocker>();
    Popups().locker3D->SetEnabled(false);
    game.LonelyTrump = BuildLonelyTrump(root, *views.Deck->TablePosition);
}

void BuildPrompts(Node& root, TavikGame& game) {
    game.DistributionPanel = BuildDistributionPanel(SafeArea(BuildCanvas(root, "Figures", kFigures)));
    game.StatusBar = BuildStatusBar(SafeArea(BuildCanvas(root, "Status", kStatus, Canvas::kTableUnits)));
    game.YourTurn = BuildYourTurn(BuildCanvas(root, "Banners", kBanner));

    Node& panels = BuildCanvas(root, "Panels", kPanels);
    game.OrderPanel = BuildOrderPanel(panels);
    game.PickTrumpSuitPanel = BuildPickTrumpSuitPanel(panels);
    game.SelectTavikOptionPanelFirst = BuildLeadingOptionPanel(panels);
    game.SelectTavikOptionPanel = BuildFollowingOptionPanel(panels);

    Node& overlays = BuildCanvas(root, "Overlays", kOverlays);
    game.UserMissedBlock = BuildUserMissedBlock(overlays);
    game.DisconnectBlock = BuildDisconnectBlock(overlays);
}

void BuildCornerButtons(Node& root, TavikGame& game, GameMenuAnimations& menu) {
    Node& row = ui::At(ui::Row(SafeArea(BuildCanvas(root, "Buttons", kButtons))), align::TopLeft, {20, -20});
    ui::RoundButton(row, "Menu", "menu").OnClick(menu, &GameMenuAnimations::Show);
    ui::RoundButton(row, "ScoreSheet", "receipt");

    // The last trick shows for as long as the button is held.
    Button& peek = ui::RoundButton(row, "PeekLastTrick", "history");
    peek.Pressed.Subscribe(*game.LastTrickHelper, &LastTrickHelper::Show);
    peek.Released.Subscribe(*game.LastTrickHelper, &LastTrickHelper::Hide);
}

void BuildPopups(Node& canvas) {
    BuildTutorialPopup(canvas);
    ui::AddMessagePopups(canvas);
}

}  // namespace

void BuildTableScene(Node& root) {
    auto& game = root.AddChild("Game").Add<TavikGame>();
    auto& initiator = root.AddChild("Initiator").Add<GameInitiator>();
    initiator.Game = game;
    initiator.PoolSetup = initiator.Owner().Add<PoolSetup>();
    initiator.TablesRoot = BuildCanvas(root, "Felt", kFelt);

    BuildCardViews(root, game);
    BuildPrompts(root, game);
    GameMenuAnimations& menu = BuildGameMenu(BuildCanvas(root, "MenuCanvas", kMenu));
    BuildCornerButtons(root, game, menu);
    game.UserMissedBlock->Showing.Subscribe(menu, &GameMenuAnimations::HideImmediately);
    game.DisconnectBlock->Showing.Subscribe(menu, &GameMenuAnimations::HideImmediately);
    BuildPopups(BuildCanvas(root, "Popups", kPopups));
}

}  // namespace tavik
