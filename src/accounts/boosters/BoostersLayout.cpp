/*
 * Builds the boosters popup and hands its nodes to BoostersControl, which fills and switches them
 * later. A column of slot tabs stands beside one area where the spinner, the empty look, the
 * shared list and a page for each slot lie on top of each other. The list is common to all slots;
 * a slot's page holds just the cover that hides the list while the slot is locked. Cells and
 * covers are built hidden, and the control shows them once it has data.
 */
#include "accounts/ProfileScreens.h"
#include "accounts/boosters/BoostersControl.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/profile/ProfileKit.h"
#include "core/ui/controls/TabGroup.h"
#include "core/ui/popups/PopupController.h"
#include "store/PurchaseItem.h"
#include "store/screens/PurchaseSuccess.h"

namespace tavik {

namespace {

constexpr Vec2 kSheetSize{1120, 690};
// The list never grows past this: BoostersControl reuses these cells and leaves out whatever does
// not fit.
constexpr int kCells = 20;
constexpr float kActionWidth = 210;
/// What each slot needs.
constexpr const char* kLockTerms[] = {"", "Popup/Boosters/NeedsPremium", "Popup/Boosters/NeedsVip"};

// Builds one reusable row: picture, growing texts, and a column of fixed width for the actions,
// which keeps the buttons aligned from row to row. The texts stay empty until BoostersControl
// initializes the cell.
BoosterView& BuildCell(Node& list, int index) {
    Node& row = ui::Hidden(ui::ListRow(list, {.Padding = {theme::kGap, 10}})).SetName(fmt::format("Booster {}", index));
    auto& cell = row.Add<BoosterView>();
    cell.Backgound = row.Get<Graphic>();
    cell.CellBackgound = theme::kRaised;
    // Six tenths of the way from the raised colour to the felt one.
    cell.ActiveCellBackgound = Lerp(theme::kRaised, theme::kFelt, 0.6f);
    cell.Preview = ui::Art(row, {}, {84, 84});
    Node& words = ui::Grow(ui::Column(row, {.Gap = 2}));
    cell.ScreenName = ui::Heading(words, {}, {.Name = "Name", .OneLine = true});
    cell.Description = ui::Caption(words, {}, {.Name = "Description"});

    Node& actions = ui::Sized(ui::Column(row), {kActionWidth, 0});
    cell.PurchuseButton = BuildPriceButton(actions, {}, false);
    cell.BuyButton = cell.PurchuseButton->Owner();
    cell.InstallButton = ui::GoldButton(actions, "Popup/Boosters/Install").OnClick(cell, &BoosterView::Install).Owner();
    cell.InstalledLabel =
        ui::QuietButton(actions, "Popup/Boosters/TakeOut").OnClick(cell, &BoosterView::Uninstall).Owner();
    return cell;
}

/// Gives the cover, which lies in a page that is active while its tab is open.
Node& BuildLockScreen(Node& page, int index, Popup& popup) {
    // Hidden until UpdateTabsState finds the slot locked.
    Node& cover = ui::Hidden(
        ui::Stretched(ui::Column(page, {.Gap = 20, .Padding = 64, .Along = Align::Center, .Across = Align::Center})));
    ui::Background(cover.SetName("Locked"), theme::kPanel, 0);
    cover.Add<Blocker>();
    ui::Art(cover, "boosters/lock", {128, 128});
    ui::Paragraph(cover, kLockTerms[index]);
    // The store sells no profile above the premium one.
    if (ProfileType{index} != ProfileType::premium) return cover;
    ui::GoldButton(cover, "Popup/Boosters/ToStore", "storefront").OnClick(popup, [&popup] {
        popup.Hide();
        Popups().ShowPopup(PopupType::Shop);
    });
    return cover;
}

// Adds one slot: its tab, its page and its lock cover. Each call must append exactly one entry to
// Switchers, TabsIcons and LockScreens, because BoostersControl reads all three by the same slot
// index.
void BuildSlot(Node& tabs, Node& pages, BoostersControl& logic, Popup& popup) {
    // The switchers built so far give the index, so this has to be read before the new one is
    // appended. The loop in BuildBoostersPopup also ends by this count, after as many slots as
    // kLockTerms has entries, which is three.
    const int index = static_cast<int>(logic.Switchers.size());
    Node& tab = ui::Grow(ui::Column(tabs, {.Gap = 4, .Along = Align::Center, .Across = Align::Center}))
                    .SetName(fmt::format("Slot {}", index + 1));
    ui::Background(tab, theme::kInk, theme::kPanelRadius);
    Shape& chosen = ui::Background(tab.AddChild().Stretch(), theme::kGold, theme::kPanelRadius).SetOutline(3);
    logic.TabsIcons.emplace_back(ui::Art(tab, index == 0 ? "boosters/add" : "boosters/lock", {112, 112}));
    ui::Caption(tab, {"Popup/Boosters/Slot", index + 1});
    // The list is already a child of the same parent, so the page and its cover come to lie above
    // it.
    Node& page = pages.AddChild().Stretch();
    logic.LockScreens.emplace_back(BuildLockScreen(page, index, popup));

    auto& switcher = tab.Add<TabSwitcher>(index == 0);
    // The first slot creates the group and the later ones find it, so all tabs share one.
    switcher.TabGroup = tabs.GetOrAdd<TabGroup>();
    // The gold outline and the page are switched together with the tab.
    switcher.Content = {chosen.Owner(), page};
    logic.Switchers.emplace_back(switcher);
    // One tap does two things: the switcher changes the page, and the control blanks the shared
    // list for a moment and scrolls it back to the start.
    ui::Pressable(tab, theme::kPanelRadius)
        .OnClick(switcher, &TabSwitcher::OnClickShow)
        .OnClick(logic, &BoostersControl::SwitchTab);
}

}  // namespace

void BuildBoostersPopup(Node& canvas) {
    const Sheet sheet = BuildSheet(canvas, "Boosters", kSheetSize, theme::kPanel);
    Popup& popup = sheet.AddPopup(PopupType::Boosters);
    auto& logic = sheet.Card.Add<BoostersControl>();
    // The codename waits in the control until the units arrive. An opening without these arguments
    // leaves a waiting codename untouched.
    popup.OnShow.Subscribe(logic, [&logic](PopupInfo info) {
        if (const auto* args = info.As<PopupBoostersArgs>()) logic.SetBoosterForInstall(args->BoosterForInstall);
    });

    Node& column = ui::Stretched(ui::Column(sheet.Card, {.Padding = {theme::kMargin, theme::kPadding}}));
    Node& header = ui::Row(column, {.Gap = 20, .Padding = {0, 0, 56, 0}});
    ui::Title(header, "Popup/Boosters/Title", {.OneLine = true});
    ui::Grow(ui::Caption(header, "Popup/Boosters/Text"));
    Node& body = ui::Grow(ui::Row(column, {.Gap = 20, .Across = Align::Fill}));
    Node& tabs = ui::Sized(ui::Column(body, {.Gap = 12}), {180, 0});
    Node& pages = ui::Grow(body.AddChild());
    logic.Waiting = ui::At(ui::Spinner(pages), align::Center);
    logic.EmptyLook = ui::Hidden(ui::Stretched(ui::EmptyLook(pages, "Popup/Boosters/Empty", "cloud_off")));
    logic.ListScrollRect = ui::Stretched(ui::ScrollColumn(pages, {.Gap = theme::kSmallGap, .Padding = {0, 0, 12, 0}}));
    logic.ListContent = logic.ListScrollRect->Content();
    for (int i = 0; i < kCells; ++i) logic.BoosterViews.emplace_back(BuildCell(*logic.ListContent, i));
    while (logic.Switchers.size() < std::size(kLockTerms)) BuildSlot(tabs, pages, logic, popup);
    sheet.AddCloseButton().OnClick(popup, &Popup::Hide);
}

}  // namespace tavik
