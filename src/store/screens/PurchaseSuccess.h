#pragma once

#include <string>

#include "core/ui/popups/PopupArgs.h"
#include "core/ui/popups/PopupType.h"
#include "engine/Component.h"

// What the player sees of a purchase for money: the wait, the failure, the thanks.
namespace tavik {

class ChipsGain;
class Image;
class Label;
struct StoreProduct;

/// With these the boosters popup is opened again after one was bought.
struct PopupBoostersArgs : PopupArgs {
    std::string BoosterForInstall;
};

/// Covers the screen from the start of a purchase to its end.
class PaymentBlock : public Component {
public:
    Ref<Node> Content;

    void Start() override;
};

/// Opens its popup when a purchase fails with its code.
class PaymentErrorPopup : public Component {
public:
    int ErrorCode;
    tavik::PopupType PopupType;

    PaymentErrorPopup(int errorCode, tavik::PopupType type) : ErrorCode(errorCode), PopupType(type) {}

    void Start() override;
};

/// The content of the two popups that thank for a purchase: one for the premium profile, one for everything else.
class PurchaseSuccess : public Component {
public:
    bool ForPremiumOnly = false;
    Ref<Label> TitleLabel;
    Ref<Label> ProductNameLabel;
    /// One of these is shown. A popup has only those of its own products.
    Ref<Node> CurrencyContent, BoostersContent, PremiumContent, CoffeeCupContent, OfferStarterPackContent;
    Ref<Image> CurrencyIcon;
    Ref<Label> ChipsAmount;
    Ref<Image> BoosterIcon;
    Ref<ChipsGain> Gain;

    void HandleProductPurchased(bool success, int code, const std::string& productId);
    /// The popup's close action.
    void Hide();
    void HidePopup();

    // Debug handlers.
    void TestEvent1() { HandleProductPurchased(true, 0, "chips_pack_01"); }
    void TestEvent2() { HandleProductPurchased(true, 0, "chips_pack_02"); }
    void TestEvent3() { HandleProductPurchased(true, 0, "chips_pack_04"); }
    void TestEventPremium() { HandleProductPurchased(true, 0, "premium_profile"); }
    void TestSpawn300() { TestSpawn(300); }
    void TestSpawn900() { TestSpawn(900); }
    void TestSpawn1500() { TestSpawn(1500); }
    void TestSpawn9000() { TestSpawn(9000); }

    void Start() override;

private:
    void Present(const Ref<Node>& content, PopupType closes);
    void ShowChips(const std::string& codename, int chips);
    void TestSpawn(int chips);

    const StoreProduct* _currentProduct = nullptr;
    int _chipsAmount = 300;
};

}  // namespace tavik
