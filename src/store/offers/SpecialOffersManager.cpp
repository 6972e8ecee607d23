/*
 * Keeps the user's current offer and decides when it pops up unasked. Authorization leads to a
 * delayed request, whose reply replaces _userOffer, notifies the views and may go on to
 * TryShowOfferPopup, which also runs when a scene has loaded. That checks whether the offer is
 * due, and ShowOfferPopup checks again after a delay before it opens anything. Buying the starter
 * pack installs its booster and drops the offer.
 */
#include "store/offers/SpecialOffersManager.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/catalogue/ProductListManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpWrapper.h"
#include "store/InAppManager.h"

namespace tavik {
namespace {

constexpr std::string_view kKnownOffers[] = {kStarterPack};
constexpr std::string_view kPackBooster = "booster_helper_1";
constexpr int kPackBoosterSlot = 1;
constexpr float kFetchDelay = 1.1f;
constexpr float kPopupDelay = 1.2f;
constexpr int kLastCallDays = 2;

}  // namespace

// Rounds toward zero: 47 hours give 1, and less than a day gives 0, as does an offer that expired
// less than a day ago.
int WholeDaysLeft(const UserSpecialOffer& offer) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(offer.ExpiredAt - App().Time().UtcNow()).count());
}

// Null without an offer, so callers can pass their optional as it is and check a single pointer.
const StoreProduct* ProductOf(const std::optional<UserSpecialOffer>& offer) {
    return offer ? Managers::Products().GetProductById(offer->ProductId) : nullptr;
}

void SpecialOffersManager::Init() {
    Managers::SignIn().PassedAuthorization.Subscribe(*this, &SpecialOffersManager::OnAuthPassed);
    App().SceneLoaded.Subscribe(*this, &SpecialOffersManager::TryShowOfferPopup);
    Managers::InApp().SubscribeProductPurchasedEvent({*this, &SpecialOffersManager::HandleProductPurchasedEvent});
}

void SpecialOffersManager::TryShowOfferPopup() {
    if (!MayShowPopup() || !Managers::Preferences().HasServerProductList()) return;
    // Due when never seen, or when seen once and near its end. With one view and 2 days 23 hours
    // left, WholeDaysLeft gives 2 and the popup comes; with 3 full days left it waits. After two
    // views it no longer opens by itself.
    const bool isDue =
        _userOffer->Views == 0 || (_userOffer->Views == 1 && WholeDaysLeft(*_userOffer) <= kLastCallDays);
    if (isDue) Invoke(&SpecialOffersManager::ShowOfferPopup, kPopupDelay);
}

void SpecialOffersManager::OnAuthPassed() {
    Invoke(&SpecialOffersManager::GetCurrentOffer, kFetchDelay);
}

void SpecialOffersManager::Fetch(bool mayShowPopup) {
    const auto onReply = [this, mayShowPopup](const HttpResponseResult& result, const UserSpecialOffersList& offers) {
        // The old offer goes before the reply is checked, so a failure or an unknown codename
        // leaves none. A successful reply without an offer is still announced, which lets the
        // views take theirs down.
        _userOffer.reset();
        const UserSpecialOffer* offer = offers.FirstOffer();
        if (!result.Success || (offer && !Includes(kKnownOffers, offer->Codename))) return;
        if (offer) _userOffer = *offer;
        RiseOfferStateChanged();
        if (mayShowPopup) TryShowOfferPopup();
    };
    Managers::Http().OffersCurrent({*this, onReply});
}

bool SpecialOffersManager::MayShowPopup() const {
    return _userOffer && !_isOfferShowed && Contains(App().SceneName(), scenes::kMainMenu);
}

void SpecialOffersManager::ShowOfferPopup() {
    // Time has passed since TryShowOfferPopup: the player may have left the main menu, or another
    // delayed call may have shown the offer already.
    if (!MayShowPopup()) return;
    // Opening over a newcomer's greeting would put "Buy" under a finger that is on its way to "OK".
    if (Popups().IsOpen(PopupType::GuestIOSAuth) || Popups().IsOpen(PopupType::ChangeCurrency)) {
        // Tries again until both popups are closed. _isOfferShowed is still false here, so the
        // next attempt is not turned away.
        Invoke(&SpecialOffersManager::ShowOfferPopup, kPopupDelay);
        return;
    }
    // From here on MayShowPopup is false, so calls still waiting neither open the popup again nor
    // count another view.
    _isOfferShowed = true;
    if (_userOffer->Codename == kStarterPack) {
        Popups().ShowPopup(PopupType::SpecialOfferStarterPack,
                           SpecialOfferPopupArgs{.AutoShow = true, .UserOffer = _userOffer});
    }
    Managers::Http().OffersIncViews(_userOffer->Id);
}

void SpecialOffersManager::HandleProductPurchasedEvent(bool success, int, const std::string& productId) {
    if (!success) return;
    GetCurrentOfferSecondary();
    const StoreProduct* product = ProductOf(_userOffer);
    if (!product || _userOffer->Codename != kStarterPack || product->Codename != productId) return;
    InstallBoosterSum();
    // Dropped without waiting for the server, so that the tab and the badge go as soon as the pack
    // is bought. ProductOf needs the offer, so this comes after the checks above.
    _userOffer.reset();
    RiseOfferStateChanged();
}

// The purchase event names a product, but InstallBooster needs the id of a unit the user owns, so
// the owned boosters are requested first.
void SpecialOffersManager::InstallBoosterSum() {
    const auto onReply = [this](const HttpResponseResult&, const UserBoostersDTO* owned) {
        if (owned) InstallHelper(*owned);
    };
    Managers::Http().GetUserBoosters({*this, onReply});
}

void SpecialOffersManager::InstallHelper(const UserBoostersDTO& owned) {
    // Two lookups lead to the unit: the codename finds the booster in the catalogue, and its Id is
    // matched with BoosterId among the owned ones. The unit's own Id is what gets installed. If
    // either lookup finds nothing, no request is sent and BoosterInstalled is not raised.
    const auto* helper = FindBy(Managers::Products().Boosters(), &ProductDescription::Codename, kPackBooster);
    const UsersBooster* unit = helper ? FindBy(owned.List, &UsersBooster::BoosterId, helper->Id) : nullptr;
    const auto onReply = [this](const HttpResponseResult& result, const UserBoostersDTO*) {
        if (result.Success) BoosterInstalled.Raise();
    };
    if (unit) Managers::Http().InstallBooster(kPackBoosterSlot, unit->Id, {*this, onReply});
}

}  // namespace tavik
