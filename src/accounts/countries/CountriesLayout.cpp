/*
 * Lays out two country pickers, a list and a page with a grid of eight columns, over one shared
 * item builder. Each picker gives its list a function that builds a cell and its own FillItem,
 * which later puts a country into that cell.
 */
#include "accounts/countries/ChooseCountry.h"
#include "accounts/countries/PickFlag.h"
#include "core/ui/Kit.h"

namespace tavik {
namespace {

// Item has to offer the Flag and Caption of FlagItem. The tap handler is a parameter because each
// item class reports to its own picker.
template <class Item>
Item& BuildItem(Node& plate, Vec2 flagSize, void (Item::*pick)() const) {
    ui::Background(plate);
    auto& item = plate.Add<Item>();
    item.Flag = ui::Art(plate, {}, flagSize);
    item.Caption = ui::Text(plate, {}, {.Name = "Code", .Size = 19, .OneLine = true});
    ui::Pressable(plate).OnClick(item, pick);
    return item;
}

ChooseCountyItem& BuildListEntry(Node& cell) {
    return BuildItem(ui::Stretched(ui::Row(cell, {.Padding = {theme::kGap, 0}})), {52, 39},
                     &ChooseCountyItem::SetCountry);
}

PickFlagItem& BuildGridCell(Node& cell) {
    return BuildItem(ui::Stretched(ui::Column(cell, {.Gap = 2, .Along = Align::Center, .Across = Align::Center})),
                     {72, 54}, &PickFlagItem::PickCountryCode);
}

}  // namespace

ChooseCountry& BuildCountryList(Node& parent) {
    Node& panel = ui::Hidden(ui::Column(parent)).SetName("Countries");
    ui::Background(panel, theme::kInk, 0).SetShadow(16, {-4, 0}, 0.4f);
    auto& countries = panel.Add<ChooseCountry>();
    countries.ListRoot =
        ui::List(panel, {.RowHeight = 64, .Padding = 12}).SetCells(BuildListEntry, countries, &ChooseCountry::FillItem);
    return countries;
}

PickFlag& BuildPickFlag(Node& parent) {
    const ui::PageView page = ui::Hidden(ui::Page(parent, "PickFlag", "SignIn/ChooseCountry"));
    auto& picker = page.Root.Add<PickFlag>();
    // The picker sits on the very node that its Show and Hide switch.
    picker.Content = page.Root;
    picker.ListRoot =
        ui::List(page.Body, {.RowHeight = 108, .Columns = 8}).SetCells(BuildGridCell, picker, &PickFlag::FillItem);
    page.Header.Back.OnClick(picker, &PickFlag::Hide);
    return picker;
}

}  // namespace tavik
