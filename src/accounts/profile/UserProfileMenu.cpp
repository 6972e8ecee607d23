/*
 * Keeps the player's own profile in the main menu up to date. Start draws the stored profile, asks
 * the server for a fresh one if the player is authorized, and subscribes to the events that call
 * for another look: authorization, purchases, an installed booster, a change of language. A reply
 * is stored in the preferences first and then drawn by SetRating, which passes it on to
 * UserProfileView. Requests carry a SessionStamp, so that a reply from an earlier session is
 * dropped.
 */
#include "accounts/profile/UserProfileMenu.h"

#include "accounts/achievements/AchievementsAnimation.h"
#include "accounts/profile/OtherUserProfileView.h"
#include "accounts/profile/ProfileArt.h"
#include "accounts/session/AuthManager.h"
#include "accounts/session/SessionStamp.h"
#include "base/Algorithms.h"
#include "core/PurchaseEvents.h"
#include "core/catalogue/ProductListManager.h"
#include "core/debug/TDebug.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "net/HttpWrapper.h"
#include "net/WsWrapper.h"
#include "platform/graphics/Picture.h"
#include "store/gifts/UserVirtualGiftView.h"
#include "store/offers/SpecialOffersManager.h"

namespace tavik {

namespace {

constexpr float kRetrySeconds = 4;
constexpr float kAvatarTimeout = 3;
constexpr float kCatalogueCheckSeconds = 0.25f;

/// The purchases that change the profile.
constexpr std::string_view kUpdateProducts[] = {"tavik_vip_profile", "tavik_premium_profile",    "premium_profile",
                                                "vip_profile",       "vip_profile_subscription", "coffee_cup",
                                                "full_version"};

}  // namespace

// Start fills this state, so until a menu has started there is none to return and Refresh does
// nothing.
UserProfileMenu* UserProfileMenu::Instance() {
    return App().State<Ref<UserProfileMenu>>().Get();
}

void UserProfileMenu::Refresh() {
    if (UserProfileMenu* menu = Instance()) menu->UpdateProfile();
}

void UserProfileMenu::Start() {
    App().State<Ref<UserProfileMenu>>() = this;
    if (Managers::Auth().IsAuthorized()) {
        UpdateProfile();
    } else {
        // Without authorization only the stored profile can be shown. The request follows from the
        // PassedAuthorization handler.
        UpdateProfileFromCache();
    }
    Subscribe();
    // The connection events report changes only, so the current state has to be read once here.
    ShowConnection(Managers::WS().IsConnectionOpen());
    AchievementsAnimation->HideImmediately();
    if (!Managers::Products().HasCatalogue()) AwaitCatalogue();
}

void UserProfileMenu::Subscribe() {
    Managers::Auth().PassedAuthorization.Subscribe(*this, [this] {
        TDebug::Log("UserProfileMenu OnUserPassedAuthorization");
        UpdateProfile();
    });
    Managers::Auth().FailedAuthorization.Subscribe(*this, [](const HttpResponseResult& result) {
        // Other failures, such as a lost connection, leave the player in the menu with the stored
        // profile.
        if (result.IsInvalidLoginAccreditation()) Managers::Scenes().LoadScene(scenes::kAuthorization);
    });
    Managers::WS().ConnectionOpened.Subscribe(*this, [this] { ShowConnection(true); });
    Managers::WS().ConnectionClosed.Subscribe(*this, [this] { ShowConnection(false); });
    Managers::WS().ConnectionBroken.Subscribe(*this, [this] { ShowConnection(false); });
    Managers::Purchases().OnProductPurchased.Subscribe(*this, &UserProfileMenu::OnProductPurchased);
    Managers::SpecialOffers().BoosterInstalled.Subscribe(*this, &UserProfileMenu::UpdateProfile);
    UserVirtualGiftView::LeavingForSender().Subscribe(*this, &UserProfileMenu::UserHideUserVirtualGifts);
    // The panel draws its own copy again, whose chips may be out of date.
    Localization::Current().LanguageChanged.Subscribe(*this, &UserProfileMenu::UpdateProfileFromCache);
}

/// On the very first start the profile can arrive before the catalogue that names its achievements and gifts.
void UserProfileMenu::AwaitCatalogue() {
    // Checks every quarter of a second and redraws once when the catalogue is there; returning
    // without another Invoke ends the polling.
    if (Managers::Products().HasCatalogue()) return UpdateProfileFromCache();
    Invoke(&UserProfileMenu::AwaitCatalogue, kCatalogueCheckSeconds);
}

void UserProfileMenu::OnApplicationPause(bool paused) {
    TDebug::Log(fmt::format("UserProfileMenu OnApplicationPause {}", paused ? "True" : "False"));
    // Only the return to the foreground asks for a fresh profile; going to the background does
    // not.
    if (!paused && Managers::Auth().IsAuthorized()) UpdateProfile();
}

void UserProfileMenu::ShowConnection(bool isOpen) {
    OnlineIndicator->SetColor(isOpen ? GreenDot : RedDot);
}

void UserProfileMenu::OnProductPurchased(bool success, int, const std::string& productId) {
    // A failed purchase, or a product outside the list, leaves the profile as it is.
    if (success && Includes(kUpdateProducts, productId)) UpdateProfile();
}

void UserProfileMenu::UpdateProfileFromCache() {
    if (!Managers::Preferences().HasUserRating()) return;
    // The picture is not downloaded here, because the next line takes the stored one.
    SetRating(Managers::Preferences().UserRating(), false);
    if (auto picture = Managers::Preferences().UserAvatar()) Avatar->Normalize(Sprite(std::move(*picture)));
}

void UserProfileMenu::UpdateProfile() {
    UpdateProfileFromCache();
    // The stamp is taken when the request is sent, so OnRating can compare that session with the
    // one current at the reply.
    Managers::Http().GetRating(
        {*this, [this, session = SessionStamp()](const HttpResponseResult&, const UserRating* rating) {
             OnRating(session, rating);
         }});
}

void UserProfileMenu::OnRating(const SessionStamp& session, const UserRating* rating) {
    // This comes before anything is stored, or a late reply would overwrite the profile of the
    // next account. It also means that no retry is set up for an ended session.
    if (!session.IsCurrent()) return;
    if (rating) {
        // Stored before it is drawn, so that a later UpdateProfileFromCache shows this record and
        // not the previous one.
        Managers::Preferences().SetUserRating(*rating);
        return SetRating(*rating, true);
    }
    // Several requests can fail close together, for example after a purchase and a return to the
    // app. Cancelling first leaves one pending retry instead of one for each.
    _retry.Cancel();
    _retry = Invoke(
        [this, session] {
            // The session may end during the four seconds of waiting, so it is checked again.
            if (session.IsCurrent()) UpdateProfile();
        },
        kRetrySeconds);
}

void UserProfileMenu::SetRating(const UserRating& rating, bool updateAvatar) {
    // The menu downloads the picture itself, to store it as well as show it, and so passes false
    // to the panel below.
    if (updateAvatar && IsPictureAddress(rating.AvatarThumb())) DownloadAvatar(rating.AvatarThumb());
    // The page of all gifts may be open when a record arrives that no longer allows them.
    if (!rating.IsVirtualGiftsAllowed()) UserHideUserVirtualGifts();
    UserProfileView->SetRating(rating, false);
}

void UserProfileMenu::UserHideUserVirtualGifts() {
    UserVirtualGiftsContainer->SetActive(false);
}

void UserProfileMenu::DownloadAvatar(const std::string& address) {
    // Tests and sets the flag in one step. A call during a download is dropped, not queued.
    if (std::exchange(_isAvatarBusy, true)) return;
    App().Get<HttpTransport>().Send(
        {.Url = ImagesLoader::AddressOf(address), .ConnectTimeout = kAvatarTimeout, .Timeout = kAvatarTimeout},
        {*this, [this, session = SessionStamp()](const HttpResponse& response) { OnAvatar(session, response); }});
}

void UserProfileMenu::OnAvatar(const SessionStamp& session, const HttpResponse& response) {
    // Cleared before the early return, since a failed or outdated download would otherwise block
    // all later ones.
    _isAvatarBusy = false;
    auto picture = session.IsCurrent() && response.IsOk() ? Picture::Decode(response.Body) : std::nullopt;
    if (!picture) return;
    // Must precede the next line, which moves the picture away.
    Managers::Preferences().SetUserAvatar(&*picture);
    Avatar->Normalize(Sprite(std::move(*picture)));
}

void DeleteProfilePopup::DeleteProfile() {
    Managers::Http().DeleteProfile({*this, [](const HttpResponseResult&, bool success) {
                                        // Signing out waits for the server's confirmation. On
                                        // failure the player stays signed in and the confirmation
                                        // popup is not closed here.
                                        if (!success) return;
                                        Managers::Auth().SignOut();
                                        Popups().HideImmediatelyPopup(PopupType::DeleteProfile);
                                        Popups().ShowImmediatelyPopup(PopupType::ProfileDeleted);
                                    }});
}

}  // namespace tavik
