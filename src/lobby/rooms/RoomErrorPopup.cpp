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

void RoomErrorPopup::Show(const RoomErrorArgs& args) {
    if (args.Code != kWrongPassCode && args.Code != kTooManyGames && args.Code != kNoChips) {
        return Popups().HideImmediatelyPopup(PopupType::RoomJoinError);
    }
    Say(*Message, fmt::format("Popup/RoomJoinError/Code{}", args.Code));
    OkButtonGO->SetActive(args.Code != kNoChips);
    ShopButtonGO->SetActive(args.Code == kNoChips);
}

}  // namespace tavik
