/*
 * Builds the hall of fame page: a division switcher in the header, a strip of leagues, column
 * titles and a virtual list of rows. The nodes go to HallOfFameScreen, which handles the taps on
 * leagues and divisions and fills the rows through FillCell. A row is built once with the cells of
 * every kind it may show, and HallOfFameItemView turns them on and off. Titles and rows share the
 * same widths and have to change together.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/hall/HallOfFameScreen.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/promo/PromoSeriesView.h"
#include "core/ui/Kit.h"

namespace tavik {

namespace {

// Counts on tavik being the last league and on the values running from 0 without a hole, since
// BuildLeagues turns each number below this into a league.
constexpr int kLeagues = static_cast<int>(TLeague::tavik) + 1;

// The widths of the columns.
constexpr float kPlaceWidth = 72, kPointsWidth = 190, kCountWidth = 150, kFlagWidth = 120, kStatusWidth = 48;
// Used by the rows and by the title line alike. With no gap between cells, the widths above alone
// decide where a column starts.
constexpr StackOptions kColumns{.Gap = 0, .Padding = {theme::kGap, 0}};

Node& Cell(Node& row, std::string name, float width) {
    return ui::Sized(ui::Row(row, {.Gap = theme::kSmallGap, .Along = Align::Center}), {width, 0})
        .SetName(std::move(name));
}

Label& Number(Node& cell, Color color = theme::kText) {
    return ui::Text(cell, {}, {.Name = "Value", .Color = color, .OneLine = true});
}

Node& Dot(Node& cell, Color color) {
    return ui::Background(cell.AddChild().SetSize({12, 12}), color, kRound).Owner();
}

// The order of these calls is the order of the columns from left to right, and BuildColumnTitles
// has to follow it. The name takes whatever width the fixed cells leave.
void BuildPlayerCells(Node& row, HallOfFameItemView& view) {
    view.DivisionPlace = ui::Heading(Cell(row, "Place", kPlaceWidth), {}, {.Color = theme::kGold, .OneLine = true});
    view.CellBorders.emplace_back(ui::Background(row.AddChild().SetSize({1.5f, 40}), theme::kHairline, 0).Owner());
    view.ScreenName = ui::Heading(ui::Grow(ui::Row(row, {.Padding = {20, 0}})), {}, {.Name = "Name", .OneLine = true});
    view.PointsCell = Cell(row, "Points", kPointsWidth);
    view.Points = Number(*view.PointsCell);
    // As wide as the plain points cell. Only one of the two is active at a time, so the columns
    // after them do not move.
    view.PointsChangeCell = Cell(row, "Points", kPointsWidth);
    view.PointsWithPointsChange = Number(*view.PointsChangeCell);
    view.PointsChange = ui::Caption(*view.PointsChangeCell, {}, {.Name = "Change", .OneLine = true});
    view.GamesTotalCell = Cell(row, "Games", kCountWidth);
    view.GamesTotal = Number(*view.GamesTotalCell, theme::kMuted);
    view.MedalsCell = Cell(row, "Medals", kCountWidth);
    view.Medals = Number(*view.MedalsCell, theme::kMuted);
    view.CountryCell = Cell(row, "Country", kFlagWidth);
    view.Country = ui::Art(*view.CountryCell, {}, {44, 33});
    view.StatusCell = Cell(row, "Status", kStatusWidth);
    // Both dots share the cell; ShowPlayer leaves one of them active.
    view.StatusOnline = Dot(*view.StatusCell, theme::kSuccess);
    view.StatusOffline = Dot(*view.StatusCell, theme::kControl);
    // Exactly as wide as the games, medals, country and status cells that ShowPlayer hides during
    // a series: 2 * 150 + 120 + 48 = 468. The name column therefore keeps its width.
    view.PromoCell = Cell(row, "Series", 2 * kCountWidth + kFlagWidth + kStatusWidth);
    view.PromoSeriesView = BuildPromoSeries(*view.PromoCell, 36, false);
}

HallOfFameItemView& BuildRow(Node& parent) {
    Node& root = parent.AddChild();
    auto& view = root.Add<HallOfFameItemView>();
    // Both backgrounds fill the row and come before the contents, so that they lie beneath them.
    // SetData shows one of them, or neither for a gap.
    view.OtherBackground = ui::Background(root.AddChild().Stretch(), theme::kPanel).Owner();
    view.MainBackground =
        ui::Background(root.AddChild("Own").Stretch(), theme::kControl).SetBorder(2, theme::kGold).Owner();
    view.PlayerContainer = ui::Stretched(ui::Row(root, kColumns));
    BuildPlayerCells(*view.PlayerContainer, view);

    // Fills the same area as the player's cells; SetData shows one or the other.
    Node& gap = ui::Stretched(ui::Row(root, {.Gap = theme::kSmallGap, .Along = Align::Center})).SetName("Gap");
    view.RazdelContainer = gap;
    view.League = ui::Art(gap, {}, {44, 44});
    view.RazdelLabel = ui::Text(gap, {}, {.Name = "Count", .OneLine = true});
    view.LeagueLabel = ui::Text(gap, {}, {.Name = "League", .Color = theme::kMuted, .OneLine = true});
    ui::Pressable(root).OnClick(view, &HallOfFameItemView::ShowProfile);
    return view;
}

void BuildLeagues(Node& parent, HallOfFameScreen& screen) {
    Node& panel =
        ui::Column(parent, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, theme::kSmallGap, theme::kGap, 14}});
    ui::Background(panel, theme::kGlass, theme::kPanelRadius);
    Node& row = ui::Row(panel, {.Gap = 0, .Even = true});
    for (int league = 0; league < kLeagues; ++league) {
        Node& cell = ui::Column(row, {.Gap = 0, .Padding = {theme::kSmallGap, 4}, .Across = Align::Center});
        cell.SetName(fmt::format("League {}", NameOf(TLeague{league})));
        Shape& chosen =
            ui::Background(cell.AddChild("Chosen").Stretch(), theme::kGold.WithAlpha(0.16f)).SetBorder(2, theme::kGold);
        // Appended in league order, so a mark's index is its league's number. The marks start
        // hidden.
        screen.LeagueMarks.emplace_back(ui::Hidden(chosen).Owner());
        ui::Art(cell, {}, {60, 60}).SetSprite(LeagueMarkOf(TLeague{league}));
        ui::Caption(cell, {LeagueTermOf(TLeague{league})}, {.Size = 16, .Centered = true, .OneLine = true});
        // The league is captured by value, since the loop variable has moved on by the time of a
        // tap.
        ui::Pressable(cell).OnClick(screen, [&screen, league] { screen.SetLeague(league); });
    }
    screen.ProgressSlider = ui::ProgressBar(panel, 6);
}

void BuildColumnTitles(Node& parent) {
    Node& row = ui::Row(parent, kColumns);
    const auto title = [](Node& cell, const char* term) {
        ui::Caption(cell, term, {.Color = theme::kText, .OneLine = true});
    };
    title(Cell(row, {}, kPlaceWidth), "MainMenu/HallOfFame/Place");
    // The title starts at 72 + 22 = 94. In a row the name starts after the place, the 1.5 wide
    // border and a padding of 20, at 93.5, so the two line up to within half a unit.
    title(ui::Grow(ui::Row(row, {.Padding = {22, 0}})), "MainMenu/HallOfFame/Player");
    title(Cell(row, {}, kPointsWidth), "MainMenu/Profile/Rating");
    title(Cell(row, {}, kCountWidth), "MainMenu/Profile/Games");
    title(Cell(row, {}, kCountWidth), "Popup/Profile/Achievements");
    title(Cell(row, {}, kFlagWidth), "Settings/Country");
    // Has no title, but holds the width of the status column. Without it the player column would
    // grow wider here than in the rows, and the titles after it would shift.
    Cell(row, {}, kStatusWidth);
}

}  // namespace

// Returns the page's back button, so that the caller decides where it leads.
Button& BuildHallOfFame(Node& parent) {
    const ui::PageView page = ui::Page(parent, "HallOfFamePage", "MainMenu/HallOfFame/Title");
    auto& screen = parent.Add<HallOfFameScreen>();
    screen.Waiting = ui::Hidden(ui::Spinner(page.Header.Root, 32));
    // Hidden at first, like the spinner; the screen holds both and can show them.
    Node& switcher = ui::Hidden(ui::Row(page.Header.Root, {.Gap = 0})).SetName("Divisions");
    ui::Background(switcher, theme::kGlass, kRound);
    ui::IconButton(switcher, "PrevDivision", "chevron_left").OnClick(screen, &HallOfFameScreen::PrevDivision);
    screen.DivisionLabel =
        ui::Sized(ui::Heading(switcher, {}, {.Name = "Division", .Centered = true, .OneLine = true}), {180, 0});
    ui::IconButton(switcher, "NextDivision", "chevron_right").OnClick(screen, &HallOfFameScreen::NextDivision);
    screen.DeivisionSwitcher = switcher;

    BuildLeagues(page.Body, screen);
    Node& table = ui::Grow(ui::Column(page.Body, {.Gap = theme::kSmallGap}));
    BuildColumnTitles(table);
    screen.Scroller =
        ui::List(table, {.RowHeight = HallOfFameScreen::kRowHeight}, "MainMenu/HallOfFame/Empty", "emoji_events")
            .SetCells(BuildRow, screen, &HallOfFameScreen::FillCell);
    return page.Header.Back;
}

}  // namespace tavik
