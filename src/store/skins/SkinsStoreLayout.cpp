/*
 * Builds the heading and rows of a skins list and connects their parts to the components that fill
 * them. BuildSkinsList creates the SkinsStore and gives it one row per shipped skin; BuildItem
 * makes a row with art, words and a column of actions. The rows carry no skin yet: SkinsStore
 * later assigns one to each through SkinsStoreItem::Set.
 */
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/ButtonLocker.h"
#include "store/PurchaseItem.h"
#include "store/skins/SkinsStore.h"

namespace tavik {
namespace {

constexpr float kActionsWidth = 176;

PurchaseInternalSkin& BuildChipsButton(Node& parent) {
    Button& button = ui::Named("BuyForChips", ui::GoldButton(parent, Literal("?")));
    // Moves the chip in front of the caption, which the button already holds.
    ui::Art(button.Owner(), "chips/chip", {30, 30}).Owner().SetSiblingIndex(0);
    button.Owner().Add<ButtonLocker>();
    auto& purchase = button.Owner().Add<PurchaseInternalSkin>();
    purchase.CostLabel = button.Caption;
    button.OnClick(purchase, &PurchaseInternalSkin::PurchuseProduct);
    return purchase;
}

SkinsStoreItem& BuildItem(Node& parent, bool sellsForMoney) {
    // Hidden until SkinsStoreItem::Set gives it a skin and activates it.
    Node& row = ui::Hidden(ui::Row(parent, {.Padding = {theme::kGap, 12}}));
    ui::Background(row, sellsForMoney ? theme::kPanel : theme::kRaised, theme::kPanelRadius);
    auto& item = row.Add<SkinsStoreItem>();
    item.Image = ui::Art(row, {}, sellsForMoney ? Vec2{180, 150} : Vec2{150, 100});

    Node& words = ui::Grow(ui::Column(row, {.Gap = 4}));
    item.Name = ui::Heading(words, {}, {.Name = "Name", .OneLine = true});
    item.Description = ui::Caption(words, {}, {.Name = "Description"});

    Node& actions = ui::Sized(ui::Column(row, {.Gap = theme::kSmallGap}), {kActionsWidth, 0});
    item.PurchuseInternalSkin = BuildChipsButton(actions);
    // Otherwise PurchuseButton stays null, which SkinsStoreItem::Set allows for, and chips are the
    // only way to pay.
    if (sellsForMoney) item.PurchuseButton = BuildPriceButton(actions, {}, false);
    item.InstallButton =
        ui::QuietButton(actions, "Store/Skins/Install").OnClick(item, &SkinsStoreItem::Install).Owner();
    item.InstalledMark = ui::Row(actions, {.Gap = theme::kSmallGap, .Along = Align::Center});
    ui::Icon(*item.InstalledMark, "check_circle", 28, theme::kSuccess);
    ui::Text(*item.InstalledMark, "Store/Skins/Installed", {.Color = theme::kSuccess, .OneLine = true});
    return item;
}

}  // namespace

Node& BuildSkinsList(Node& parent, SkinType type, bool sellsForMoney) {
    const bool isDeck = type == SkinType::Deck;
    Node& column = ui::Column(parent, {.Gap = 12}).SetName(isDeck ? "Decks" : "Tables");
    ui::Heading(column, isDeck ? "Store/Skins/Decks" : "Store/Skins/Tables", {.Name = "Heading"});
    auto& list = column.Add<SkinsStore>(type);
    // Enough rows for every shipped skin of this type; SkinsStore hides those that the filtered
    // catalogue does not fill.
    const std::size_t rows = (isDeck ? Managers::Settings().Decks : Managers::Settings().Tables).size();
    while (list.SkinItems.size() < rows) list.SkinItems.emplace_back(BuildItem(column, sellsForMoney));
    return column;
}

}  // namespace tavik
