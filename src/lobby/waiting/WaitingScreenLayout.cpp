/*
 * Builds the waiting screen: two rows of two seats, a header, a footer and a loading block parked
 * below the bottom edge. BuildWaitingScreen fills HandOverAnimations with the nodes it will move
 * and returns a view; Wire then connects that view to the screen's logic. The screen sits hidden
 * on a canvas of its own, so that HandOver can raise, keep and destroy that canvas apart from the
 * menu. The kind chooses the empty seat's look and whether the ready badge and kick button exist.
 */
#include "core/ui/Kit.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/waiting/HandOverAnimations.h"
#include "lobby/waiting/WaitingItem.h"
#include "lobby/waiting/WaitingScreen.h"

namespace tavik {
namespace {

constexpr int kUnderTheMenu = -1;
constexpr Vec2 kSeatSize{520, 196};
constexpr float kPortraitSize = 156;
/// The rows' heights above the screen's centre, before the hand-over lifts them.
constexpr float kRowY[] = {126, -94};
constexpr float kFooterHeight = 150;

// An empty icon name selects the chip picture instead of an icon.
Label& BuildFigure(Node& row, std::string name, std::string_view icon) {
    Node& figure = ui::Row(row, {.Gap = 6});
    if (icon.empty()) {
        ui::Art(figure, "chips/chip", {24, 24});
    } else {
        ui::Icon(figure, icon, 24, theme::kGold);
    }
    return ui::Text(figure, {}, {.Name = std::move(name), .Size = 21, .OneLine = true});
}

// Only custom rooms get these; elsewhere the references stay empty and WaitingItem skips them.
void BuildRoomControls(WaitingItem& seat) {
    // The corner holds the badge's place on the portrait, so that the badge's own position can be
    // zero at rest and slide to kReadyX from there.
    Node& corner = ui::At(seat.Portrait.Root->AddChild(), align::Bottom, {14, 26}, Vec2{});
    Node& badge = ui::Hidden(corner.AddChild("Ready").SetSize({44, 44}));
    ui::Background(badge, theme::kSuccess, kRound).SetBorder(3, theme::kPanel);
    ui::Icon(badge, "check", 28, theme::kInk);
    seat.ReadyBage = badge;

    Button& kick = ui::At(ui::IconButton(*seat.FullState, "Kick", "person_remove"), align::TopRight, {-6, -6});
    kick.OnClick(seat, &WaitingItem::Kick).Icon->SetColor(theme::kMuted);
    seat.KickButton = ui::Hidden(kick).Owner();
}

void BuildSeat(Node& row, int number, WaitingKind kind) {
    auto& seat = row.AddChild(fmt::format("Seat {}", number)).SetSize(kSeatSize).Add<WaitingItem>();

    Node& empty = ui::Stretched(ui::Row(seat.Owner(), {.Gap = 20, .Along = Align::Center})).SetName("Empty");
    ui::Background(empty, theme::kInk.WithAlpha(0.35f), theme::kPanelRadius).SetBorder(2, theme::kHairline);
    if (kind == WaitingKind::RatingRoom) {
        ui::Spinner(empty, 40, theme::kMuted);
    } else {
        ui::Icon(empty, "event_seat", 40, theme::kMuted);
    }
    ui::Text(empty, kind == WaitingKind::RatingRoom ? "Waiting/Searching" : "Waiting/FreeSeat",
             {.Color = theme::kMuted});
    seat.EmptyState = empty;

    // A new seat starts out free: this half stays hidden until SetFullState.
    Node& full = ui::Hidden(ui::Stretched(ui::Row(seat.Owner(), {.Padding = 20}))).SetName("Player");
    ui::Background(full, theme::kPanel, theme::kPanelRadius).SetShadow(14);
    seat.FullState = full;
    seat.MainPlayerBorder =
        ui::Background(full.AddChild().Stretch(), theme::kGold, theme::kPanelRadius).SetOutline(3).Owner();
    seat.Portrait = LeaguePortrait::Build(full, kPortraitSize);

    Node& lines = ui::Grow(ui::Column(full, {.Gap = 14}));
    Node& name = ui::Row(lines, {.Gap = 12});
    seat.Flag = ui::Art(name, {}, {36, 27});
    seat.ScreenName = ui::Title(name, {}, {.Name = "Name", .OneLine = true});
    Node& figures = ui::Row(lines, {.Gap = 20});
    seat.Points = BuildFigure(figures, "Points", "star");
    seat.Wins = BuildFigure(figures, "Wins", "emoji_events");
    seat.Chips = BuildFigure(figures, "Chips", {});
    if (kind == WaitingKind::CustomRoom) BuildRoomControls(seat);
}

Node& BuildSeatRow(Node& root, int index, WaitingKind kind) {
    Node& row = ui::Row(root.AddChild().SetAnchoredY(kRowY[index]), {.Gap = theme::kPadding});
    // Seats are numbered through both rows: index 0 gives 1 and 2, index 1 gives 3 and 4.
    for (int seat = 1; seat <= 2; ++seat) BuildSeat(row, 2 * index + seat, kind);
    return row;
}

// Spans the parent's width, as the anchors run from 0 to 1 and the size delta adds nothing; the
// pivot on the edge makes the height grow inwards.
Node& AlongEdge(Node& node, Vec2 edge, float height) {
    return node.SetAnchors({0, edge.y}, {1, edge.y}).SetPivot(edge).SetSizeDelta({0, height});
}

}  // namespace

WaitingScreenView BuildWaitingScreen(Node& scene, std::string name, Words title, WaitingKind kind) {
    // The canvas must be the root's direct parent, because Wire looks for the Layer there.
    Node& canvas = scene.AddChild().Add<Canvas>(kUnderTheMenu).Owner();
    Node& root = ui::Hidden(canvas.AddChild(std::move(name)).Stretch());
    root.Add<Blocker>();
    ui::Felt(root);

    auto& animations = root.Add<HandOverAnimations>();
    animations.RootRect = root;
    animations.Players1Rect = BuildSeatRow(root, 0, kind);
    animations.Players2Rect = BuildSeatRow(root, 1, kind);

    const ui::HeaderView header = ui::Header(root, std::move(title));
    animations.TopGroup = AlongEdge(header.Root, align::Top, theme::kHeaderHeight).Add<CanvasGroup>();
    Node& footer = ui::Row(root, {.Padding = {theme::kMargin, 0, theme::kMargin, theme::kGap}, .Along = Align::Center});
    animations.HintsGroup = AlongEdge(footer, align::Bottom, kFooterHeight).Add<CanvasGroup>();

    constexpr float kHeight = HandOverAnimations::kLoadingHeight;
    // Starts one full height below the edge, where ShowLoading also puts it before sliding it up
    // to 0.
    animations.LoadingRect =
        ui::At(ui::Column(root), align::Bottom, {0, -kHeight}, Vec2{760, kHeight}).SetName("Loading");
    animations.FlyingText = BuildFlyingText(*animations.LoadingRect);
    animations.Progressbar = ui::ProgressBar(*animations.LoadingRect, 12);
    return {root, header, footer};
}

void WaitingScreenView::Wire(WaitingScreen& screen, MenuAnimator& menu) const {
    screen.MenuAnimator = menu;
    screen.Animations = Root.Get<HandOverAnimations>();
    screen.RootCanvas = Root.Parent()->Get<Layer>();
    // Appends without clearing, so a second call on the same screen would list each seat twice.
    // AutoRoomPrepare pairs players with seats in this order.
    for (WaitingItem* seat : Root.GetAllInChildren<WaitingItem>()) screen.Seats.emplace_back(seat);
}

}  // namespace tavik
