/*
 * Picks the message and the one fitting button for a failed join, by the result's code.
 */
#include "lobby/rooms/RoomErrorPopup.h"

#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

constexpr int kWrongPassCode = 1;
constexpr int kTooManyGames = 5;
constexpr int kNoChips = 6;

}  // namespace

bool RoomErrorPopup::HasWordsFor(int code) {
    return code == kWrongPassCode || code == kTooManyGames || code == kNoChips;
}

// Code 5 shows the text "Popup/RoomJoinError/Code5", so a code added to HasWordsFor() needs a text
// under its key too.
void RoomErrorPopup::Show(const RoomErrorArgs& args) {
    if (!HasWordsFor(args.Code)) return Popups().HideImmediatelyPopup(PopupType::RoomJoinError);
    Say(*Message, fmt::format("Popup/RoomJoinError/Code{}", args.Code));
    OkButtonGO->SetActive(args.Code != kNoChips);
    ShopButtonGO->SetActive(args.Code == kNoChips);
}

}  // namespace tavik
