/*
 * Builds the dialog for a refused join and hands its message and two buttons to RoomErrorPopup,
 * which chooses between them at each showing.
 */
#include "core/ui/Kit.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/rooms/RoomErrorPopup.h"

namespace tavik {

RoomErrorPopup& BuildRoomErrorPopup(Node& canvas) {
    const auto dialog = ui::Dialog(canvas, PopupType::RoomJoinError, "Popup/RoomJoinError/Title").Closable();
    auto& logic = dialog.Add<RoomErrorPopup>();
    dialog.Popup.OnShow.Subscribe(logic, [&logic](PopupInfo info) {
        // Without arguments of this type the code is 0, which has no words, so the popup closes
        // again.
        const auto* args = info.As<RoomErrorArgs>();
        logic.Show(args ? *args : RoomErrorArgs());
    });

    ui::Emblem(dialog.Body, "no_meeting_room");
    logic.Message = ui::Paragraph(dialog.Body, {}, {.Name = "Message"});
    logic.OkButtonGO = ui::GoldButton(dialog.Actions, "Common/Ok").OnClick(dialog.Popup, &Popup::Hide).Owner();
    // Closes this dialog as well as opening the shop.
    logic.ShopButtonGO = ui::GoldButton(dialog.Actions, "Popup/ToStore", "storefront")
                             .OnClick(dialog.Popup, &Popup::Hide)
                             .OnClick(dialog.Root.Add<PopupShow>(PopupType::Shop), &PopupShow::Show)
                             .Owner();
    return logic;
}

}  // namespace tavik
