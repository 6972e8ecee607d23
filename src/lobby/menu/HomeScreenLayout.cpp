/*
 * Lays out the home panel: logo, tagline, play button and two tiles in a column, with a help
 * button in the corner. Presses go to MenuAnimator, SingleplayerPrepare or a popup, and the three
 * labels whose size depends on the screen are handed to HomeScreen.
 */
#include "core/ui/Kit.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/menu/HomeScreen.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/singleplayer/Singleplayer.h"

namespace tavik {
namespace {

constexpr float kTileHeight = 124;

// The name is both the node's name and the stem of its text keys: "Tops" reads "Home/Tops" and
// "Home/Tops/Note". The note's label is returned through `note`.
Button& BuildTile(Node& row, std::string name, std::string_view icon, Ref<Label>& note) {
    Node& tile = ui::Sized(ui::Row(row, {.Padding = {20, theme::kSmallGap}}), {0, kTileHeight}).SetName(name);
    ui::Background(tile, theme::kPanel, theme::kPanelRadius).SetShadow(14);
    ui::Emblem(tile, icon, 72);
    Node& lines = ui::Grow(ui::Column(tile, {.Gap = 2}));
    ui::Title(lines, "Home/" + name, {.Name = "Title", .Size = 28, .OneLine = true});
    note = ui::Caption(lines, "Home/" + name + "/Note", {.OneLine = true});
    return ui::Pressable(tile, theme::kPanelRadius);
}

}  // namespace

Node& BuildHome(MenuAnimator& menu, SingleplayerPrepare& singleplayer) {
    menu.Home->Add<Blocker>();
    ui::Felt(*menu.Home);
    // Starts to the right of the mini profile, which keeps its width free.
    Node& area = menu.Home->AddChild().Stretch(menu.MiniProfileWidth, 0, 0, 0);

    auto& home = area.Add<HomeScreen>();
    Node& column = ui::Column(area, {.Gap = 0, .Padding = {0, theme::kGap, 0, theme::kMargin}});
    // Anchored from bottom to top, so the height follows the area, and HomeScreen::Fit sets just
    // the width.
    home.Container = column.SetAnchors(align::Bottom, align::Top);
    ui::Spacer(column);
    MenuLogo(column);
    home.Label1 = ui::Paragraph(column, "Home/Tagline", {.Name = "Tagline"});
    ui::Spacer(column);
    Button& play = ui::Sized(ui::GoldButton(column, "Common/Play", "play_arrow"), {380, 88});
    play.OnClick(menu, &MenuAnimator::MainMenuToSelectGame).Caption->SetFontSize(theme::kDisplaySize);
    ui::Sized(*play.Icon, {48, 48});
    ui::Grow(ui::Spacer(column), 1.6f);

    Node& tiles = ui::Row(column, {.Even = true});
    BuildTile(tiles, "Tutorial", "school", home.Label2).OnClick(singleplayer, &SingleplayerPrepare::StartTutorial);
    BuildTile(tiles, "Tops", "leaderboard", home.Label3).OnClick(menu, [&menu] {
        // Checked at the press, so without access the menu stays where it is.
        if (CheckServerAccess()) menu.MainMenuToTop20();
    });

    // A child of the area and not of the column, so it keeps to the corner whatever width Fit
    // gives the column.
    Button& help = ui::At(ui::RoundButton(area, "Help", "help_outline"), align::TopRight, {-20, -20});
    help.OnClick(help.Owner().Add<PopupShow>(PopupType::GameRules), &PopupShow::Show);
    menu.MenuHelpButton = help.Owner();
    return area;
}

}  // namespace tavik
