#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"
#include "records/Goods.h"

namespace tavik {

struct StoreProduct;

inline constexpr std::string_view kStarterPack = "starter_pack";

struct SpecialOfferPopupArgs : PopupArgs {
    /// Opened by itself rather than from the store.
    bool AutoShow = false;
    std::optional<UserSpecialOffer> UserOffer;
};

/// The player's special offer. It is fetched after each sign-in, and shows itself in the main menu twice at most: when
/// it is new, and when it is about to end.
class SpecialOffersManager : public Component {
public:
    Event<> OfferStateChanged;
    /// The booster that came with the pack is in its slot, so the player's profile has changed.
    Event<> BoosterInstalled;

    void Init();

    const std::optional<UserSpecialOffer>& UserOffer() const { return _userOffer; }
    bool HasUserOffer() const { return _userOffer.has_value(); }
    void RiseOfferStateChanged() { OfferStateChanged.Raise(); }

    void GetCurrentOffer() { Fetch(true); }
    /// Never opens the popup.
    void GetCurrentOfferSecondary() { Fetch(false); }
    void TryShowOfferPopup();

private:
    void OnAuthPassed();
    void Fetch(bool mayShowPopup);
    bool MayShowPopup() const;
    void ShowOfferPopup();
    void HandleProductPurchasedEvent(bool success, int code, const std::string& productId);
    void InstallBoosterSum();
    void InstallHelper(const UserBoostersDTO& owned);

    std::optional<UserSpecialOffer> _userOffer;
    bool _isOfferShowed = false;
};

/// Counted towards zero.
int WholeDaysLeft(const UserSpecialOffer& offer);
/// Null without an offer, or when the catalogue lacks what it sells.
const StoreProduct* ProductOf(const std::optional<UserSpecialOffer>& offer);

}  // namespace tavik
