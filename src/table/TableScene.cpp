/*
 * Builds the whole table scene in code and wires its parts together. Each group of views gets a
 * canvas whose order sets what covers what, and the builders store the finished views in
 * TavikGame, which serves as the meeting point. Later steps read what earlier ones stored there,
 * so the order in BuildTableScene matters: the corner buttons need the chats, the score sheet and
 * the last trick helper. GameInitiator receives the felt canvas, the card pool and the controls
 * that depend on the kind of game. Covers that open over the table are closed through HidePopups.
 */
#include "table/TableScene.h"

#include "accounts/ProfileScreens.h"
#include "accounts/profile/OtherUserProfile.h"
#include "chat/ChatLayout.h"
#include "chat/HidePopups.h"
#include "chat/panels/ChatGifts.h"
#include "chat/panels/ChatPhrases.h"
#include "chat/panels/ChatSmiles.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/Kit.h"
#include "core/ui/pools/PoolManager.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/MessagePopups.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/input/PointerHandler.h"
#include "lobby/help/HelpPopups.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/rooms/Invitations.h"
#include "results/ResultViews.h"
#include "results/podium/GameDonePrepare.h"
#include "results/podium/PodiumTotal.h"
#include "results/sheet/ScoreView.h"
#include "store/StoreLayout.h"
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
    // The felt and the figures take the two orders just below the seats. The status lies just
    // above the cards, and from the panels up each canvas is one higher than the last, so popups
    // end at kBalloonsOrder + 8. Inserting a name shifts all that follow it up to the next
    // explicit value.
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
    // Lies at order 1, above the cards at 0, and starts switched off; the popup controller holds
    // the reference through which it can be switched on.
    Popups().locker3D = root.AddChild("TableLock").Add<Canvas>(kStatus).Owner().Add<Blocker>();
    Popups().locker3D->SetEnabled(false);
    game.LonelyTrump = BuildLonelyTrump(root, *views.Deck->TablePosition);
}

void BuildPrompts(Node& root, TavikGame& game) {
    // On its own canvas behind the seats, unlike the other panels below, which lie above the
    // balloons.
    game.DistributionPanel = BuildDistributionPanel(SafeArea(BuildCanvas(root, "Figures", kFigures)));
    // Measured in table units, where the other canvases built here use the default menu units.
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

void BuildCornerButtons(Node& root, TavikGame& game) {
    // The buttons take their targets from `game` as they are built, so Chats, ScoreListView and
    // LastTrickHelper must already be set.
    Node& row = ui::At(ui::Row(SafeArea(BuildCanvas(root, "Buttons", kButtons))), align::TopLeft, {20, -20});
    ui::RoundButton(row, "Menu", "menu").OnClick(game.Chats, &HidePopups::ShowMenu);
    ui::RoundButton(row, "ScoreSheet", "receipt").OnClick(game.ScoreListView, &ScoreView::Show);

    // The last trick shows for as long as the button is held.
    Button& peek = ui::RoundButton(row, "PeekLastTrick", "history");
    peek.Pressed.Subscribe(*game.LastTrickHelper, &LastTrickHelper::Show);
    peek.Released.Subscribe(*game.LastTrickHelper, &LastTrickHelper::Hide);
}

/// Short cuts to the end of a game, for developers.
void BuildDebugControls(Node& root, TavikGame& game) {
    Node& row = ui::At(ui::Row(BuildCanvas(root, "Debug", kButtons), {.Gap = 0}), align::Top, {0, -200});
    row.Add<CanvasGroup>().SetAlpha(0.5f);
    const auto add = [&](const std::string& text, auto action) {
        ui::Named(text, ui::TextButton(row, Literal(text))).OnClick(game, action);
    };
    for (const int number : kSeats) {
        // `number` is captured by value, since the loop variable is gone by the time of a click.
        // The game lives on in its node, so a reference is enough.
        add(fmt::format("place {}", number), [&game, number] { game.FinishGame(number); });
        add(fmt::format("seat {} wins", number), [&game, number] { game.FinishGameWinPosition(number); });
    }
    add("rooms", &TavikGame::DebugShowRooms);
    add("sample", &TavikGame::UpdateFromResources);
}

ResultViews BuildResults(Node& root, TavikGame& game) {
    // The views are also returned, because the tutorial's score list and the opening event are
    // connected elsewhere.
    const ResultViews views = BuildResultViews(BuildCanvas(root, "Results", kResults));
    game.ScoreListView = views.ScoreListView;
    game.ScoreListViewShare = views.ScoreListViewShare;
    game.GameDonePrepare = views.Interstitial;
    game.Podium = views.Podium;
    return views;
}

void BuildChats(Node& root, TavikGame& game, GameInitiator& initiator) {
    const ChatViews views = BuildChat(BuildCanvas(root, "Chat", kChat));
    game.Chats = views.Coordinator;
    game.ChatPhrases = views.Phrases;
    game.ChatSmiles = views.Smiles;
    game.ChatGifts = views.Gifts;
    game.ChatUserGiftAnimatorMid = views.GiftAnimatorMid;
    for (const ChatPanel* panel : views.Coordinator->Panels()) {
        // Collects the button that opens each chat panel; GameInitiator makes them unresponsive in
        // local games, where there is no one to write to.
        initiator.MultyplayerButtons.emplace_back(panel->OpenButtonContainer->GetInChildren<Button>());
    }
}

/// Whatever covers the table closes the lesser covers first, through the chat's coordinator.
void ConnectCovers(TavikGame& game, GameMenuAnimations& menu, const ResultViews& results) {
    HidePopups& covers = *game.Chats;
    // The coordinator knows the menu, the sheet and the block only through these callbacks, so a
    // cover without one is not closed by it.
    covers.OpenMenu = {menu, &GameMenuAnimations::Show};
    covers.HideMenu = {menu, &GameMenuAnimations::HideImmediately};
    // Over the podium, the sheet moves only together with it and with the switch between the two.
    covers.HideScoreView = {game, [&game] {
                                if (!game.IsGameDone()) game.ScoreListView->HideImmediately();
                            }};
    covers.HideUserMissedBlock = {*game.UserMissedBlock, &UserMissedBlock::HideImmediately};
    results.OnOpening({covers, &HidePopups::HideImmediatelyWithBlurForPodium});
    // Both blocks report that they are showing, but only UserMissedBlock was given a callback for
    // hiding it.
    for (const auto& block : {game.UserMissedBlock, game.DisconnectBlock}) {
        block->Showing.Subscribe(covers, &HidePopups::HideImmediatelyWithBlurForUserMissed);
    }
}

void BuildPopups(Node& canvas) {
    OtherUserProfile& profile = BuildUserProfilePopup(canvas);
    // The coordinator comes from BuildChats, so the popups are built after it. Without one, the
    // profile's two chat actions stay unset.
    if (HidePopups* chat = HidePopups::Instance()) {
        profile.ChatPhrases = {*chat, [chat](const std::string& userId) { chat->ShowChatPhrases(userId); }};
        profile.ChatGifts = {*chat, [chat](const std::string& userId) { chat->ShowChatGifts(userId); }};
    }
    BuildTutorialPopup(canvas);
    BuildHelpPopups(canvas);
    ui::AddMessagePopups(canvas);
    BuildTableInvitations(canvas);
}

}  // namespace

void BuildTableScene(Node& root) {
    auto& game = root.AddChild("Game").Add<TavikGame>();
    auto& initiator = root.AddChild("Initiator").Add<GameInitiator>();
    initiator.Game = game;
    initiator.PoolSetup = initiator.Owner().Add<PoolSetup>();
    // Empty for now; GameInitiator adds the chosen table to it on Start.
    initiator.TablesRoot = BuildCanvas(root, "Felt", kFelt);

    // Comes first among the views because it sets the deck, the seats and LastTrickHelper, which
    // the corner buttons use later.
    BuildCardViews(root, game);
    BuildPrompts(root, game);
    GameMenuAnimations& menu = BuildGameMenu(BuildCanvas(root, "MenuCanvas", kMenu));
    // The menu supplies the empty bodies of its settings and store pages, so it has to exist
    // before they are filled.
    BuildGameSettings(*menu.Settings.Body);
    BuildSkinsPanel(*menu.Store.Body);
    const ResultViews results = BuildResults(root, game);
    initiator.ScoreListTutorial = results.ScoreListTutorial;
    game.LoadingScreen = BuildLoadingScreenBlack(root);
    if (Managers::Settings().DebugMode) BuildDebugControls(root, game);
    BuildChats(root, game, initiator);
    BuildCornerButtons(root, game);
    // Needs the chats, the menu, the results and both blocks from BuildPrompts, so it follows all
    // of them.
    ConnectCovers(game, menu, results);
    BuildPopups(BuildCanvas(root, "Popups", kPopups));
}

}  // namespace tavik
