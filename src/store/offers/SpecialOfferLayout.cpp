/*
 * Builds the widgets of a special offer for the store's tab and for a popup, and wires them to
 * their logic. Both use AddTimeLeft and AddPrices, which create empty labels and store them in the
 * SpecialOfferView passed in; its UpdateState writes the texts later. The tab serves a cell that
 * already exists, whereas the popup creates its own StarterPackPopup.
 */
#include "store/offers/SpecialOfferLayout.h"

#include "core/ui/Kit.h"
#include "store/offers/SpecialOfferViews.h"

namespace tavik {
namespace {

struct Good {
    const char* art;
    const char* term;
};

// The popup's tiles, in the order they are added. They are fixed here and not read from the offer,
// so a change in the pack's goods has to be made here as well.
constexpr Good kPackGoods[] = {
    {"store/chips_pack_03", "Popup/OfferStarterPack/Chips"},
    {"boosters/booster_helper_1", "Popup/OfferStarterPack/Booster"},
    {"store/tavik_premium_profile", "Popup/OfferStarterPack/Premium"},
};

// The view's label must be set before its UpdateState runs with an offer, since that writes to the
// label without checking it.
void AddTimeLeft(Node& parent, SpecialOfferView& view, Align along) {
    Node& row = ui::Row(parent, {.Gap = theme::kSmallGap, .Along = along});
    ui::Icon(row, "schedule", 26, theme::kGold);
    view.TimeLeftLabel = ui::Text(row, {}, {.Name = "TimeLeft", .Color = theme::kGold, .OneLine = true});
}

/// The price of the goods one by one, struck out, and then the pack's.
void AddPrices(Node& parent, SpecialOfferView& view, Align along) {
    Node& row = ui::Row(parent, {.Along = along});
    view.TotalPriceLabel = ui::Heading(row, {}, {.Name = "TotalPrice", .Color = theme::kMuted, .OneLine = true});
    view.TotalPriceLabel->Owner()
        .AddChild()
        .SetAnchors(align::Left, align::Right)
        .SetSizeDelta({6, 2})
        .Add<Shape>(theme::kDanger);
    view.PriceLabel = ui::Title(row, {}, {.Name = "Price", .Size = theme::kDisplaySize, .OneLine = true});
}

}  // namespace

void BuildSpecialOfferTab(Node& tab, SpecialOfferCell& cell) {
    Node& card = ui::At(ui::Row(tab, {.Gap = 40, .Padding = 40}), align::Center, {}, Vec2{1080, 0});
    ui::Background(card, theme::kPanel, theme::kPanelRadius).SetBorder(2, theme::kGold).SetShadow(20);
    ui::Art(card, "store/starter_pack", {400, 320});

    Node& words = ui::Grow(ui::Column(card));
    ui::Title(words, "Popup/OfferStarterPack/Title", {.Size = theme::kDisplaySize});
    ui::Text(words, "Popup/OfferStarterPack/Text", {.Color = theme::kMuted});
    AddTimeLeft(words, cell, Align::Start);
    AddPrices(words, cell, Align::Start);
    Node& actions = ui::Row(words, {.Across = Align::Fill, .Even = true});
    // Details closes the store and opens the popup, while Buy starts the purchase straight from
    // the tab.
    ui::QuietButton(actions, "Popup/OfferStarterPack/Details").OnClick(cell, &SpecialOfferCell::ClickGetStarterPack);
    ui::GoldButton(actions, "Common/Buy").OnClick(cell, &SpecialOfferCell::ClickPurchaseOffer);
}

void BuildStarterPackPopup(Node& parent) {
    const auto dialog =
        ui::Dialog(parent, PopupType::SpecialOfferStarterPack, "Popup/OfferStarterPack/Title", 820).Closable();
    auto& logic = dialog.Add<StarterPackPopup>();
    // The offer reaches the logic only through Show, so the labels stay empty until the popup
    // opens. Hide is what leads back to the store.
    dialog.Popup.OnShow.Subscribe(logic, &StarterPackPopup::Show);
    dialog.Popup.OnHide.Subscribe(logic, &StarterPackPopup::Hide);

    AddTimeLeft(dialog.Body, logic, Align::Center);
    Node& goods = ui::Row(dialog.Body, {.Across = Align::Fill, .Even = true});
    for (const Good& good : kPackGoods) {
        Node& tile = ui::Column(goods, {.Gap = theme::kSmallGap, .Padding = theme::kGap});
        ui::Background(tile);
        ui::Art(tile, good.art, {170, 136});
        ui::Paragraph(tile, good.term);
    }
    AddPrices(dialog.Body, logic, Align::Center);
    // This only hides the popup; whether the store opens again is decided by
    // StarterPackPopup::Hide, which OnHide calls.
    ui::QuietButton(dialog.Actions, "Common/Later").OnClick(dialog.Popup, &Popup::Hide);
    ui::GoldButton(dialog.Actions, "Common/Buy").OnClick(logic, &StarterPackPopup::ClickPurchase);
}

}  // namespace tavik
