/*
 * Fills the popup of one received gift and acts on its buttons. ShowUserVirtualGift packs the
 * gift, its cell and a deletion callback into the arguments; Show keeps them and has UpdateContent
 * run after a short delay. The sender's name and the deletion wait for the server, and the popup
 * may show another gift by then, so both answers compare gift ids before they touch it.
 */
#include "store/gifts/UserVirtualGiftView.h"

#include "base/Text.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr float kFillDelay = 0.01f;
constexpr std::string_view kDatePattern = "dd.MM.yyyy";

struct GiftEvents {
    Event<> leavingForSender;
};

// Both "0" and a blank id mean that there is no sender to name: the name is then hidden and
// ShowSenderProfile does nothing.
bool NamesSender(const UserVirtualGift& gift) {
    return gift.SenderId != "0" && !IsBlank(gift.SenderId);
}

}  // namespace

void ShowUserVirtualGift(const UserVirtualGiftRowCellData& data, Node& cell,
                         Callback<const UserVirtualGiftArgs&> deleted) {
    Popups().ShowPopup(PopupType::UserVirtualGift, UserVirtualGiftArgs{{}, data, cell, std::move(deleted)}, cell);
}

// The application's state holds the event, so a listener can subscribe without having the popup at
// hand.
Event<>& UserVirtualGiftView::LeavingForSender() {
    return App().State<GiftEvents>().leavingForSender;
}

void UserVirtualGiftView::Show(PopupInfo info) {
    if (const auto* args = info.As<UserVirtualGiftArgs>()) _args = *args;
    Invoke(&UserVirtualGiftView::UpdateContent, kFillDelay);
}

void UserVirtualGiftView::UpdateContent() {
    if (!_args) return;
    const UserVirtualGift& gift = _args->Data.UserVirtualGift;
    ProductListManager::SayName(*NameLabel, *_args->Data.ProductDescription);
    UpdateSender();
    ShowGiftPicture(*Normalizer, *_args->Data.ProductDescription);
    CountLabel->SetText(fmt::format("x{}", gift.Count));
    Say(*DateLabel, {"Popup/UserVirtualGift/Date", FormatDateTime(gift.InsertedAt, kDatePattern),
                     FormatDateTime(gift.ExpiresOn, kDatePattern)});
    PrivateLabel->SetActive(gift.Private);
    AnonLabel->SetActive(gift.Anon);

    const std::string me = Managers::Preferences().Session().UserId;
    // Without the check for an empty id, a session without a user would match a gift whose
    // SenderId is empty, and the button would appear.
    DeleteButton->SetActive(!me.empty() && (me == gift.UserId || me == gift.SenderId));
}

void UserVirtualGiftView::UpdateSender() {
    const UserVirtualGift& gift = _args->Data.UserVirtualGift;
    SenderNameGO->SetActive(NamesSender(gift));
    // Cleared before the request, so that the previous sender's name is not shown while the answer
    // is awaited or if none comes.
    SenderNameLabel->SetText({});
    if (!NamesSender(gift)) return;

    const auto answer = [this, id = gift.Id](const HttpResponseResult&, const UserRating* sender) {
        if (sender && IsShowing(id)) SenderNameLabel->SetText(sender->Username());
    };
    Managers::Http().GetRatingLight({*this, answer}, gift.SenderId);
}

void UserVirtualGiftView::Delete() {
    if (!_args) return;
    // The arguments are copied because _args may hold another gift when the answer arrives. The
    // callback must get the deleted gift even then, while the popup closes only if it still shows
    // that gift.
    const auto answer = [this, args = *_args](const HttpResponseResult& result, bool) {
        if (!result.Success) return;
        args.Callback(args);
        if (IsShowing(args.Data.UserVirtualGift.Id)) Popups().HidePopup(PopupType::UserVirtualGift);
    };
    Managers::Http().UserVirtualGiftDelete(_args->Data.UserVirtualGift.Id, {*this, answer});
}

void UserVirtualGiftView::ShowSenderProfile() {
    if (!_args || !NamesSender(_args->Data.UserVirtualGift)) return;
    LeavingForSender().Raise();
    Popups().HidePopup(PopupType::UserVirtualGift);
    // The same popup type is opened again right below for the sender, so the current profile has
    // to go at once.
    Popups().HideImmediatelyPopup(PopupType::UserProfile);
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = _args->Data.UserVirtualGift.SenderId});
}

}  // namespace tavik
