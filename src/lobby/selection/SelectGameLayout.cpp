/*
 * Builds the game selection panel: a header with a back arrow, and below it a masked window with
 * three accordion tabs. BuildTab makes the frame of each tab and registers its nodes with
 * SelectGameAnimations, which later sizes and moves them. The rating and singleplayer builders
 * then fill their option rows and wire the buttons to their logic, while the rooms row is handed
 * to the caller empty. Labels and buttons that depend on the server are stored in SelectGameView,
 * so they start with a dash or hidden until it updates them.
 */
#include "lobby/selection/SelectGameLayout.h"

#include "core/ui/Kit.h"
#include "engine/draw/Mask.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/selection/RatingGameStart.h"
#include "lobby/selection/SelectGameAnimations.h"
#include "lobby/selection/SelectGameView.h"
#include "lobby/singleplayer/Singleplayer.h"

namespace tavik {
namespace {

// On the reference screen; heights grow with the screen's.
constexpr float kTopOfTabs = 96;
/// Until the server has told.
constexpr const char* kNoFigure = "—";

struct TabLook {
    // Names the header node and forms the text keys: "Rating" gives RatingTab, SelectGame/Rating
    // and SelectGame/Rating/Note.
    std::string Name;
    std::string_view Icon;
    std::string_view Picture;
};

struct TabParts {
    /// A column under the title.
    Node& Lines;
    /// What slides out.
    Node& Options;
};

/// Hangs a node by `pivot` across the top of its parent.
Node& Hang(Node& node, Vec2 pivot, float y, float height, float margin = 0) {
    // Anchored to both top corners, the node takes its width from the parent, and the size delta
    // is added to it: a margin of 20 makes it 40 narrower. Its height is absolute, and a negative
    // y lies below the parent's top.
    node.SetAnchors(align::TopLeft, align::TopRight).SetPivot(pivot);
    return node.SetSizeDelta({-2 * margin, height}).SetAnchoredPosition({0, y});
}

TabParts BuildTab(Node& tabs, SelectGameAnimations& animations, std::size_t index, const TabLook& look) {
    SelectGameAnimations::Tab& tab = animations.Tabs[index];
    // The zero heights here and below are placeholders which SizeTab replaces. The resting
    // positions of the root and the row come from the animations' poses.
    tab.Root = Hang(tabs.AddChild(), align::Top, 0, 0);
    tab.Window = Hang(tab.Root->AddChild(), align::Top, 0, 0);
    tab.Window->Add<Mask>();
    // The rail lies 22 above the window's top, which cancels kButtonsY. A closed row, hung by its
    // bottom at -22, therefore ends exactly at the window's upper edge and the mask hides it.
    // Opened by -440 at a scale of 1, it spans 24 to 440 below that edge, inside the window's 444.
    Node& rail = Hang(tab.Window->AddChild(), align::Top, -SelectGameAnimations::kButtonsY, 0, theme::kMargin);
    tab.HideButtons = Hang(ui::Column(rail), align::Bottom, 0, 0);
    // Needs Root, Window and HideButtons to be set, as it writes to all three.
    SelectGameAnimations::SizeTab(tab);

    Node& header = ui::Row(*tab.Root, {.Gap = 28, .Padding = {40, theme::kSmallGap, theme::kMargin, theme::kSmallGap}});
    header.SetName(look.Name + "Tab").Stretch(theme::kMargin, 0, theme::kMargin, 0);
    ui::Background(header, theme::kPanel, theme::kPanelRadius).SetShadow(14);
    ui::Emblem(header, look.Icon, 104);
    Node& lines = ui::Grow(ui::Column(header, {.Gap = 4}));
    ui::Title(lines, "SelectGame/" + look.Name, {.Name = "Title", .Size = theme::kDisplaySize, .OneLine = true});
    ui::Text(lines, "SelectGame/" + look.Name + "/Note", {.Color = theme::kMuted});
    ui::Art(header, look.Picture, {234, 162});
    tab.Arrow = ui::Icon(header, "expand_more", 40, theme::kMuted).Owner();
    tab.Cross = ui::Icon(header, "close", 40).Owner();
    // The whole header is the switch: a press opens a closed tab and closes an open one.
    ui::Pressable(header, theme::kPanelRadius).OnClick(animations, [&animations, index] {
        animations.SwitchTab(index);
    });
    return {lines, *tab.HideButtons};
}

Node& OptionRow(Node& options) {
    return ui::Grow(ui::Row(options, {.Across = Align::Fill, .Even = true}));
}

Label& BuildPlayerCount(Node& lines, std::string name) {
    Node& row = ui::Row(lines, {.Gap = theme::kSmallGap, .Padding = {0, 6, 0, 0}});
    ui::Background(row.AddChild().SetSize({10, 10}), theme::kSuccess, kRound);
    ui::Caption(row, "SelectGame/Online", {.Size = 20});
    // The dash stays until SelectGameView::ShowFigures writes a number, also when the request
    // brings no figures.
    return ui::Text(row, Literal(kNoFigure), {.Name = std::move(name), .Size = 20, .Weight = FontWeight::Medium});
}

Label& BuildBet(Node& card) {
    Node& row = ui::Row(card, {.Gap = 12, .Along = Align::Center});
    ui::Caption(row, "SelectGame/Bet", {.Size = 20});
    return ui::Chips(row, Literal(kNoFigure)).Amount;
}

RatingGameStart& BuildRatingTab(TabParts tab, SelectGameView& view, MenuAnimator& menu, LoadingScreenLogic& loading) {
    auto& start = view.Owner().Add<RatingGameStart>();
    start.MenuAnimator = menu;
    view.RatingGamesOnline = BuildPlayerCount(tab.Lines, "RatingOnline");

    // Added before the row of cards, so it comes first in the options column. It stays hidden
    // until SetCurrentGame receives a running game.
    Button& rejoin = ui::Hidden(ui::GoldButton(tab.Options, "SelectGame/Rejoin", "replay"));
    view.RatingGameRecover = rejoin.Owner().Add<RecoverGameButton>();
    view.RatingGameRecover->LoadingScreenWithoutLoading = loading;
    rejoin.OnClick(view.RatingGameRecover, &RecoverGameButton::RecoverGame);

    Node& row = OptionRow(tab.Options);
    Node& brief = BuildOptionCard(row, "bolt", "SelectGame/ShortGame", "SelectGame/ShortGame/Note");
    view.RatingShortChipsBet = BuildBet(brief);
    // Both cards share one RatingGameStart and differ only in the flag: true asks for a short
    // game, false for a full one.
    view.ShortGame = ui::GoldButton(brief, "Common/Play").OnClick(start, [&start] { start.PrepareRatingGame(true); });
    Node& full = BuildOptionCard(row, "style", "SelectGame/FullGame", "SelectGame/FullGame/Note");
    view.RatingChipsBet = BuildBet(full);
    view.RegularGame = ui::GoldButton(full, "Common/Play").OnClick(start, [&start] { start.PrepareRatingGame(false); });
    return start;
}

SingleplayerTab& BuildSingleplayerTab(TabParts tab, MenuAnimator& menu, LoadingScreenLogic& loading) {
    auto& logic = tab.Options.Add<SingleplayerTab>();
    logic.MenuAnimator = menu;
    logic.LoadingScreen = loading;
    Node& row = OptionRow(tab.Options);
    Node& fresh = BuildOptionCard(row, "add", "SelectGame/NewGame", "SelectGame/NewGame/Note");
    ui::GoldButton(fresh, "Common/Play").OnClick(logic, &SingleplayerTab::NewGame);
    Node& saved = BuildOptionCard(row, "history", "SelectGame/SavedGame", "SelectGame/SavedGame/Note");
    // SingleplayerTab::Start enables this button only if there is a save.
    logic.ContinueButton = ui::QuietButton(saved, "Common/Continue").OnClick(logic, &SingleplayerTab::ContinueGame);
    return logic;
}

}  // namespace

SelectGamePanel BuildSelectGame(MenuAnimator& menu, LoadingScreenLogic& loading, LoadingScreenLogic& briefLoading) {
    Node& panel = *menu.SelectGame;
    panel.Add<Blocker>();
    ui::Felt(panel);
    auto& view = panel.Add<SelectGameView>();
    auto& animations = panel.Add<SelectGameAnimations>();
    menu.SelectGameAnimations = animations;

    // Leaves the width of the mini profile free on the left.
    Node& area = panel.AddChild().Stretch(menu.MiniProfileWidth, 0, 0, 0);
    const ui::HeaderView header = ui::Header(area, "SelectGame/Title");
    Hang(header.Root, align::Top, 0, theme::kHeaderHeight);
    // The arrow keeps its place while it is hidden, so that the title stays put.
    Node& arrowPlace = header.Root.AddChild().SetSize(header.Back.Owner().Size());
    arrowPlace.SetSiblingIndex(0);
    header.Back.Owner().SetParent(arrowPlace, Node::Keep::Local);
    animations.ArrowBack = header.Back.OnClick(menu, &MenuAnimator::SelectGameToMainMenu).Owner();

    Node& window = area.AddChild().Stretch(0, kTopOfTabs, 0, 0);
    window.Add<Mask>();
    // Lies 48 above the window's top to cancel kTabY, so that a tab resting at -48 starts exactly
    // at the window's edge.
    Node& tabs = Hang(window.AddChild(), align::Top, -SelectGameAnimations::kTabY, 0);
    // The index ties a tab to its row in the pose tables, so the order must match: rating 0, rooms
    // 1, single 2.
    const TabParts rating = BuildTab(tabs, animations, 0, {"Rating", "military_tech", "menu/rating"});
    const TabParts rooms = BuildTab(tabs, animations, 1, {"Rooms", "groups", "menu/rooms"});
    const TabParts single = BuildTab(tabs, animations, 2, {"Single", "smart_toy", "menu/single"});
    view.RoomsOnline = BuildPlayerCount(rooms.Lines, "RoomsOnline");
    // The two loading screens aren't interchangeable here: briefLoading serves rejoining a rating
    // game, loading the singleplayer tab.
    return {BuildRatingTab(rating, view, menu, briefLoading), OptionRow(rooms.Options),
            BuildSingleplayerTab(single, menu, loading)};
}

Node& BuildOptionCard(Node& row, std::string_view icon, Words title, Words text) {
    // The node's name is derived from the title, so this must come before the title is moved into
    // its label below.
    Node& card = ui::Panel(row, {.Gap = 12, .Padding = theme::kPadding}).SetName(ui::NameFor(title, "Option"));
    card.Get<Shape>()->SetShadow(0, {}, 0);  // it would show under the header of a closed tab
    // Takes the spare height of the card, which pushes a bet or button added later to the bottom
    // edge.
    Node& about = ui::Grow(ui::Column(card, {.Gap = theme::kSmallGap, .Along = Align::Center}));
    ui::Emblem(about, icon, 80);
    ui::Title(about, std::move(title), {.Name = "Title", .Centered = true, .OneLine = true});
    ui::Paragraph(about, std::move(text), {.Name = "Note", .Size = 20, .Color = theme::kMuted});
    return card;
}

}  // namespace tavik
