/*
 * Turns the creation form into a server request and, on success, hands the new room to the waiting
 * screen. The pass-code pad reports back through SetPass. Prepare reads the fields, raises the
 * busy cover and sends; the reply lowers the cover, then either shows the refusal or moves on to
 * RoomView.
 */
#include "lobby/rooms/RoomPrepare.h"

#include "base/Text.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/Label.h"
#include "engine/widgets/TextInput.h"
#include "lobby/Gate.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomPass.h"
#include "lobby/rooms/RoomView.h"
#include "net/GameRecords.h"
#include "net/HttpWrapper.h"

namespace tavik {

void RoomPrepare::OnEnable() {
    RoomNamePlaceholder->SetText(Managers::Preferences().UserRating().Username());
}

void RoomPrepare::ShowMakePass() {
    Popups().ShowPopup(PopupType::NewRoomPass, RoomPassArgs{.Type = RoomPassArgs::kChoose,
                                                            .SourceRect = RoomPassRect,
                                                            .Callback = {*this, &RoomPrepare::SetPass}});
}

void RoomPrepare::ShowBidDropdown() {
    BidDropdown->ShowItems(Managers::Preferences().UserRating().Chips());
}

void RoomPrepare::Prepare() {
    // A second press before the reply would send a second request for a room.
    if (_isBusy) return;
    SetBusy(true);
    const std::string name = ChosenName();
    const std::string pass = RoomPassword->Text();
    const int bet = BidDropdown->Value;
    // The lambda copies the name, code and bet, so the waiting screen gets what was sent even if
    // the form has changed.
    const auto onReply = [=, this](const HttpResponseResult& result, const JoinGameResult& room) {
        SetBusy(false);
        if (!result.Success) {
            using namespace error_code;
            return ShowRefusal(result, {kNoChipsForGame, kNoProfile, kTooManyGames, kMaintenance});
        }
        Managers::Analytics().SendCreateTableEvent();
        // An invitation took the player to its room meanwhile; this one waits in the room list.
        if (!IsActiveAndEnabled()) return;
        // The room must be set before the menu shows the screen, because RoomView::OnEnable turns
        // back when it has no room id. An empty code still counts as a value there, and passes.
        Ref(RoomView::Instance())->SetRoomId(name, pass, bet, room.RoomId);
        MenuAnimator->RoomsCreateToRoomsWaiting();
    };
    Managers::Http().CreateCustomRoom(RulesDropdown->Value, name, bet, GameTypeDropdown->Value == 0, pass,
                                      {*this, onReply});
}

std::string RoomPrepare::ChosenName() const {
    const std::string typed = RoomName->Text();
    const std::string name = IsBlank(typed) ? Managers::Preferences().UserRating().Username() : typed;
    // Cuts the decoded text, not its bytes, so that no letter is split: 15 Cyrillic letters take
    // 30 bytes, and the first 12 are kept, in 24.
    return EncodeUtf8(DecodeUtf8(name).substr(0, kLongestName));
}

void RoomPrepare::SetPass(const std::string& pass) {
    RoomPassword->SetText(pass);
    ClearPassButton->SetActive(!pass.empty());
}

void RoomPrepare::SetBusy(bool busy) {
    _isBusy = busy;
    BusyCover->SetActive(busy);
}

}  // namespace tavik
