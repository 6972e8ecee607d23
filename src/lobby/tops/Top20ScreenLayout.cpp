/*
 * Builds the page with the three top lists side by side and hands Top20Screen the nodes and row
 * builders it needs. No rows are made here: each list keeps a function pointer that the screen
 * calls for each player once the reply is in. The spinner shows from the start, while each list's
 * empty look stays hidden until the lists are filled.
 */
#include "core/ui/Kit.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/tops/Top20Screen.h"

namespace tavik {
namespace {

// One layout serves both kinds of row. With showsScore the small figure is Points and the large
// one ScoreDiff; without it they are Medals and Points. The labels that a row lacks stay empty
// references, which Top20ItemView::Set skips.
Top20ItemView& BuildRow(Node& parent, bool showsScore) {
    Node& row = ui::ListRow(parent, {.Gap = 10, .Padding = {12, 4, theme::kGap, 4}});
    auto& view = row.Add<Top20ItemView>();
    Node& medal = row.AddChild().SetSize({36, 36});
    view.Background = ui::Background(medal, theme::kPanel, kRound);
    view.Place = ui::Stretched(ui::Caption(medal, {}, {.Name = "Place", .Weight = FontWeight::Bold, .Centered = true}));
    view.Portrait = LeaguePortrait::Build(row, 68);

    Node& lines = ui::Grow(ui::Column(row, {.Gap = 2}));
    view.ScreenName = ui::Text(lines, {}, {.Name = "Name", .Weight = FontWeight::Medium, .OneLine = true});
    Node& details = ui::Row(lines, {.Gap = 6});
    view.Country = ui::Art(details, {}, {24, 18});
    ui::Icon(details, showsScore ? "star" : "military_tech", 18, theme::kMuted);
    (showsScore ? view.Points : view.Medals) = ui::Caption(details, {}, {.OneLine = true});

    const Color ink = showsScore ? theme::kSuccess : theme::kGold;
    (showsScore ? view.ScoreDiff : view.Points) =
        ui::Heading(row, {}, {.Name = "Score", .Color = ink, .OneLine = true});
    return view;
}

Top20Screen::List BuildList(Node& columns, Words title, std::string_view icon, Top20ItemView& (*buildRow)(Node&)) {
    Node& panel = ui::Panel(columns, {.Gap = 12, .Padding = {4, theme::kGap, 4, 12}}).SetName(ui::NameFor(title, {}));
    Node& heading = ui::Row(panel, {.Gap = 10, .Padding = {12, 0}, .Along = Align::Center});
    ui::Icon(heading, icon, 28, theme::kGold);
    ui::Heading(heading, std::move(title), {.Name = "Title", .OneLine = true});
    ScrollView& scroll = ui::Grow(ui::ScrollColumn(panel, {.Gap = 6, .Padding = {theme::kSmallGap, 0}}));
    // The empty look hangs on the scroll view's owner rather than on its content, so it is not one
    // of the rows.
    return {scroll.Content(), ui::Hidden(ui::Stretched(ui::EmptyLook(scroll.Owner(), "Tops/Empty", "leaderboard"))),
            buildRow};
}

}  // namespace

void BuildTop20(MenuAnimator& menu) {
    auto& screen = menu.Top20->Add<Top20Screen>();
    const ui::PageView page = ui::Page(*menu.Top20, {}, "Home/Tops");
    page.Header.Back.OnClick(menu, &MenuAnimator::Top20ToMainMenu);

    Node& columns = ui::Grow(ui::Row(page.Body, {.Across = Align::Fill, .Even = true}));
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in List.
    const auto scoreRow = [](Node& parent) -> Top20ItemView& { return BuildRow(parent, true); };
    const auto ratingRow = [](Node& parent) -> Top20ItemView& { return BuildRow(parent, false); };
    screen.Top20 = BuildList(columns, "Tops/Rating", "emoji_events", ratingRow);
    screen.TopDaily = BuildList(columns, "Tops/Daily", "today", scoreRow);
    screen.TopMountly = BuildList(columns, "Tops/Monthly", "date_range", scoreRow);
    screen.Spinner = ui::At(ui::Spinner(columns, 64), align::Center);
}

}  // namespace tavik
