/*
 * Builds the gift popups, the list of received gifts and the cells that show a gift. The picker
 * popup holds a grid and a purchase panel in one body, and the detail popup shows a single
 * received gift and grows out of the tapped cell. Each builder adds the view component, hands it
 * the nodes it works with and connects the buttons and the popup's show and hide events to it.
 */
#include "store/gifts/GiftsLayout.h"

#include "chat/pickers/DlcPackTabs.h"
#include "chat/pickers/PickersLayout.h"
#include "core/ui/Kit.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/popups/FromCellPopupAnim.h"
#include "engine/draw/CanvasGroup.h"
#include "store/gifts/PickUserVirtualGiftView.h"
#include "store/gifts/PurchaseUserVirtualGiftView.h"
#include "store/gifts/UserVirtualGiftView.h"
#include "store/gifts/UserVirtualGiftsView.h"

namespace tavik {
namespace {

constexpr float kPickerWidth = 860;
constexpr float kPickerHeight = 348;
constexpr float kDetailWidth = 520;

// Works for a cell type with an OnClick method and a GiftNormalizer field, as the types derived
// from GiftCell have. The caller adds the line of text, since that is where the two kinds differ.
template <class Cell>
Cell& BuildCell(Node& parent) {
    Node& node = parent.AddChild();
    auto& cell = node.Add<Cell>();
    ui::Background(node);
    // The tap goes to the cell itself, which passes its current data on to the handler stored in
    // that data. The connection therefore holds when the cell is filled anew.
    ui::Pressable(node).OnClick(cell, &Cell::OnClick);
    cell.GiftNormalizer = BuildCellPicture(node);
    return cell;
}

// Builds the form that follows the choice of a gift. It starts hidden, and takes the picker
// because the way back to the grid is the picker's job.
PurchaseUserVirtualGiftView& BuildPurchase(Node& body, PickUserVirtualGiftView& picker) {
    Node& panel = ui::Hidden(ui::Column(body, {.Gap = theme::kPadding})).SetName("Purchase");
    auto& purchase = panel.Add<PurchaseUserVirtualGiftView>();
    purchase.Container = panel;
    BuildGiftForm(panel, purchase);
    Node& actions = BuildGiftTotal(panel, purchase);
    ui::QuietButton(actions, "Common/Back").OnClick(picker, &PickUserVirtualGiftView::ShowGrid);
    purchase.SendButton =
        ui::GoldButton(actions, "Common/Send", "send").OnClick(purchase, &PurchaseUserVirtualGiftView::Send);
    return purchase;
}

void BuildPicker(Node& canvas) {
    const auto dialog =
        ui::Dialog(canvas, PopupType::PickUserVirtualGift, "Popup/UserGift/Title", kPickerWidth).Closable();
    auto& picker = dialog.Add<PickUserVirtualGiftView>();
    dialog.Popup.OnShow.Subscribe(picker, &PickUserVirtualGiftView::Show);
    dialog.Popup.OnHide.Subscribe(picker, &PickUserVirtualGiftView::Hide);
    // The purchase panel brings its own row of buttons, so the dialog's row is not used.
    dialog.Actions.SetActive(false);
    ui::At(ui::IconButton(dialog.Card, "ToProfile", "arrow_back"), align::TopLeft, {10, -12})
        .OnClick(picker, &PickUserVirtualGiftView::Back);

    picker.MainContainer = ui::Sized(ui::Column(dialog.Body), {0, kPickerHeight});
    // The tabs are built before the list, because BuildItemList takes them as an argument.
    picker.DlcPackTabs = BuildPackTabs(*picker.MainContainer);
    picker.PickUserVirtualGiftScroller = dialog.Add<PickUserVirtualGiftScroller>();
    picker.PickUserVirtualGiftScroller->Feed(BuildItemList(*picker.MainContainer, *picker.DlcPackTabs, 144), 6,
                                             BuildGiftCell);
    // Placed beside MainContainer in the body and not inside it, so that the grid and the form can
    // be shown independently.
    picker.PurchaseUserVirtualGift = BuildPurchase(dialog.Body, picker);
}

/// Has the card grow out of the cell that was tapped.
void GrowFromCell(const ui::PopupDialog<Popup>& dialog) {
    Node& frame = ui::Hidden(ui::At(dialog.Content.Parent()->AddChild("Frame"), align::Center));
    // Gives the frame the content's place among the siblings, so that it lies beneath the content
    // and not over it.
    frame.SetSiblingIndex(dialog.Content.SiblingIndex());
    ui::Background(frame, theme::kPanel, theme::kPanelRadius);

    auto& animation = dialog.Root.Add<FromCellPopupAnim>();
    animation.Blackout = dialog.Backdrop;
    animation.FakeBackgroundRect = frame;
    animation.FakeBackgroundGroup = frame.Add<CanvasGroup>();
    // Fetched and not added: the dialog's content has to carry a CanvasGroup already.
    animation.ContainerGroup = dialog.Content.Get<CanvasGroup>();
    // Copies the size that the card has at this moment, so a later change of the card's size would
    // not reach the animation.
    animation.DestinationRect = dialog.Root.AddChild("Destination").SetSize(dialog.Card.SizeDelta());
    dialog.Popup.Animation = animation;
}

void BuildDetail(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::UserVirtualGift, {}, kDetailWidth).Closable();
    ui::Sized(dialog.Card, {kDetailWidth, 500});
    // Has to follow the sizing above, from which the animation takes its target of 520 by 500.
    GrowFromCell(dialog);
    auto& view = dialog.Add<UserVirtualGiftView>();
    dialog.Popup.OnShow.Subscribe(view, &UserVirtualGiftView::Show);
    dialog.Popup.OnHide.Subscribe(view, &UserVirtualGiftView::Hide);
    // The card's height is fixed, so the body's parent is made to grow into it.
    ui::Grow(*dialog.Body.Parent());

    constexpr StackOptions kCentered{.Gap = 12, .Along = Align::Center};
    view.Normalizer = SpriteNormalizer::For(ui::Art(ui::Row(dialog.Body, kCentered), {}, {128, 128}));
    Node& title = ui::Row(dialog.Body, kCentered);
    view.NameLabel = ui::Title(title, {}, {.Name = "GiftName", .OneLine = true});
    view.CountLabel = ui::Title(title, {}, {.Name = "Count", .Color = theme::kGold});

    Node& origin = ui::Sized(ui::Row(dialog.Body, kCentered), {0, theme::kControlHeight});
    // The caption and the sender's button share a row of their own, and the view gets that row, so
    // one switch covers both.
    view.SenderNameGO = ui::Row(origin, {.Gap = 0});
    ui::Text(*view.SenderNameGO, "Popup/UserVirtualGift/From", {.Color = theme::kMuted});
    Button& sender = ui::Named("Sender", ui::TextButton(*view.SenderNameGO, {}));
    // OnClick hands back the button, so the label stored here is the caption of the very button
    // that opens the profile.
    view.SenderNameLabel = sender.OnClick(view, &UserVirtualGiftView::ShowSenderProfile).Caption->SetWraps(false);

    view.DateLabel = ui::Caption(dialog.Body, {}, {.Name = "Dates", .Centered = true, .OneLine = true});
    Node& marks = ui::Row(dialog.Body, kCentered);
    // The view gets the root node of each badge, so that it can switch the whole badge and not
    // just its text.
    view.PrivateLabel = ui::Named("Private", ui::Badge(marks, "Popup/UserGift/Private")).Root;
    view.AnonLabel = ui::Named("Anonymous", ui::Badge(marks, "Popup/UserGift/Anon")).Root;

    view.DeleteButton =
        ui::DangerButton(dialog.Actions, "Common/Delete").OnClick(view, &UserVirtualGiftView::Delete).Owner();
    ui::QuietButton(dialog.Actions, "Common/Ok").OnClick(dialog.Popup, &Popup::Hide);
}

}  // namespace

void BuildGiftPopups(Node& canvas) {
    BuildPicker(canvas);
    BuildDetail(canvas);
}

UserVirtualGiftsView& BuildReceivedGifts(Node& parent, int columns) {
    Node& column = ui::Grow(ui::Column(parent)).SetName("ReceivedGifts");
    auto& view = column.Add<UserVirtualGiftsView>();
    Node& heading = ui::Row(column, {.Gap = theme::kSmallGap});
    ui::Heading(heading, "Popup/UserVirtualGift/Received");
    view.Count = ui::Heading(heading, {}, {.Name = "Count", .Color = theme::kMuted});
    // BuildReceivedGiftCell is handed over as the maker of cells, so the list decides when cells
    // are built.
    view.Feed(ui::List(column, {.RowHeight = 160}, "Popup/UserVirtualGift/Empty", "card_giftcard"), columns,
              BuildReceivedGiftCell);
    // Added to the column after the list and hidden from the start, until the view shows it.
    view.Spinner = ui::Hidden(ui::At(ui::Spinner(column), align::Center));
    return view;
}

UserVirtualGiftRowCellView& BuildReceivedGiftCell(Node& parent) {
    auto& cell = BuildCell<UserVirtualGiftRowCellView>(parent);
    cell.CountLabel = ui::At(ui::Text(cell.Owner(), {}, {.Name = "Count", .Size = 20}), align::Bottom, {0, 6});
    return cell;
}

VirtualGiftRowCellView& BuildPricedGiftCell(Node& parent) {
    auto& cell = BuildCell<VirtualGiftRowCellView>(parent);
    cell.ChipsPriceLabel = BuildCellPrice(cell.Owner());
    return cell;
}

}  // namespace tavik
