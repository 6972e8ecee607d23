/*
 * Builds the node tree of the in-game menu and wires its buttons to GameMenuAnimations.
 * BuildGameMenu adds the blur, the backdrop that takes clicks and the container, then has AddEntry
 * append the rows and BuildPanel make the settings and store panels. Clicks run methods of the
 * component, except on Exit, which goes to LiveTable. The order of the entries matters, because
 * each panel finds its button by index.
 */
#include "core/LiveTable.h"
#include "core/ui/Kit.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/input/PointerHandler.h"
#include "table/hud/GameMenuAnimations.h"

namespace tavik {
namespace {

using MakeButton = Button& (*)(Node&, Words, std::string_view);

// The number of buttons so far is the index of the new row, which keeps ButtonContainers, Buttons
// and ButtonGroups parallel. Settings is added second and so gets index 1, the one its panel
// names. A fifth entry would make at() throw, as the array holds four.
Button& AddEntry(GameMenuAnimations& menu, MakeButton make, const char* term, std::string_view icon) {
    Node& row = menu.ContainerGroup->Owner().AddChild("Row");
    Node& holder = row.AddChild("Holder").SetSize(GameMenuAnimations::kButtonSize);
    menu.ButtonContainers.at(menu.Buttons.size()) = row;
    menu.Buttons.emplace_back(holder);
    menu.ButtonGroups.emplace_back(holder.Add<CanvasGroup>());

    Button& button = ui::Stretched(make(holder, term, icon));
    button.Caption->SetFontSize(theme::kTitleSize);
    button.Icon->Owner().SetSize({40, 40});
    return button;
}

/// Returns the panel's back button.
Button& BuildPanel(GameMenuAnimations& menu, GameMenuAnimations::Panel& panel, const std::string& name, Words title) {
    panel.Backgroud = menu.Container->AddChild(name + "Background");
    ui::Background(*panel.Backgroud, theme::kPanel, theme::kPanelRadius).SetShadow(24);
    panel.Backgroud->Add<Blocker>();

    Node& content = ui::At(ui::Named(name + "Panel", ui::Column(*menu.Container, {.Gap = 0})), align::Center,
                           GameMenuAnimations::kPanelPosition, panel.OpenSize);
    // The group covers the content alone: the background is a sibling, so fading the content
    // leaves it as it is.
    panel.Content = content.Add<CanvasGroup>();
    const ui::HeaderView header = ui::Header(content, std::move(title));
    panel.Body = ui::Grow(ui::Column(content, {.Padding = {theme::kPadding, theme::kGap}}));
    return header.Back.OnClick(menu, &GameMenuAnimations::Back);
}

}  // namespace

GameMenuAnimations& BuildGameMenu(Node& parent) {
    Node& root = parent.AddChild("GameMenu").Stretch();
    auto& menu = root.Add<GameMenuAnimations>();
    menu.BlurHelper = BuildBlurBackdrop(root);
    // The menu turns the backdrop only half way up, where the sharp table would still show through.
    menu.BlurHelper->BlurAlphaMultiplier = 2;
    menu.RaycastBlock = root.AddChild("MenuBackdrop").Stretch();
    menu.RaycastBlock->Add<PointerEvents>().Click.Subscribe(menu, &GameMenuAnimations::OnClickBlackout);
    menu.Container = root.AddChild("Container").Stretch();
    menu.ContainerGroup = menu.Container->AddChild("Buttons").Add<CanvasGroup>();

    AddEntry(menu, ui::GoldButton, "GamePlay/Menu/Resume", "play_arrow").OnClick(menu, &GameMenuAnimations::Hide);
    AddEntry(menu, ui::QuietButton, "GamePlay/Menu/Settings", "settings")
        .OnClick(menu, &GameMenuAnimations::ShowSettings);
    AddEntry(menu, ui::QuietButton, "GamePlay/Menu/Store", "store").OnClick(menu, &GameMenuAnimations::ShowStore);
    AddEntry(menu, ui::DangerButton, "GamePlay/Menu/Exit", "exit_to_app").OnClick(menu, [] {
        LiveTable::Instance()->ExitToMainMenu();
    });
    menu.UpdateState();

    menu.SettingsBackButton = BuildPanel(menu, menu.Settings, "Settings", "GamePlay/Menu/Settings").Owner();
    BuildPanel(menu, menu.Store, "Store", "GamePlay/Menu/Store");
    // Runs once both panels have their nodes, so that the menu is handed over closed.
    menu.HideImmediately();
    return menu;
}

}  // namespace tavik
