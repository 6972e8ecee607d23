/*
 * Builds the popups that follow a purchase or a rewarded advertisement, and ties their logic
 * components to the nodes. The builders make a dialog, add the logic, fill in its references and
 * connect the gold button to the logic's Hide. The waiting cover and the payment errors have no
 * logic in a dialog here; their components sit together on one separate node.
 */
#include "core/ui/Kit.h"
#include "core/ui/Markers.h"
#include "platform/store/Billing.h"
#include "store/ads/RewardAdsItem.h"
#include "store/screens/PurchaseSuccess.h"
#include "store/screens/StoreScreens.h"

namespace tavik {
namespace {

constexpr Vec2 kPrizeSize{240, 192};

// Cancelled has no entry, so a purchase that the player breaks off opens none of these popups. The
// outcome, cast to a number, is what PaymentErrorPopup compares with the code of the purchase
// event.
constexpr std::pair<Billing::Outcome, PopupType> kPaymentErrors[] = {
    {Billing::Outcome::Failed, PopupType::PaymentError1},
    {Billing::Outcome::Unavailable, PopupType::PaymentError2},
    {Billing::Outcome::Unconfirmed, PopupType::PaymentError3},
};

struct ChipsPrize {
    Node& Root;
    Image& Picture;
    Label& Amount;
    ChipsGain& Gain;
};

// The art may be empty if the picture is chosen later: BuildThanks passes none, because
// PurchaseSuccess::ShowChips sets the sprite for each pack.
ChipsPrize BuildChipsPrize(const ui::DialogView& dialog, std::string_view art, const BalanceView& balance) {
    Node& root = ui::Column(dialog.Body, {.Gap = 0, .Across = Align::Center});
    Image& picture = ui::Art(root, art, kPrizeSize);
    auto& gain = dialog.Add<ChipsGain>();
    gain.FlyCurrencySource = picture.Owner();
    gain.Balance = balance;
    return {root, picture, ui::Chips(root, {}, theme::kDisplaySize).Amount, gain};
}

/// Call it when the pictures are in the dialog's body.
void FinishThanks(const ui::DialogView& dialog, PurchaseSuccess& logic) {
    logic.TitleLabel = dialog.Title;
    // The dialog was given no title words, so the label is switched on by hand. PurchaseSuccess
    // writes the thanks into it when a purchase arrives.
    dialog.Title.SetActive(true);
    logic.ProductNameLabel = ui::Paragraph(dialog.Body, {}, {.Name = "Product"});
    ui::GoldButton(dialog.Actions, "Common/Continue").OnClick(logic, &PurchaseSuccess::Hide);
}

// All the pictures are built into one body, and PurchaseSuccess::Present leaves a single one
// active. PremiumContent stays unset, which Present allows for.
void BuildThanks(Node& parent, const BalanceView& balance) {
    const auto dialog = ui::Dialog(parent, PopupType::PurchaseSuccess, {});
    auto& logic = dialog.Add<PurchaseSuccess>();
    const ChipsPrize chips = BuildChipsPrize(dialog, {}, balance);
    logic.CurrencyContent = chips.Root;
    logic.CurrencyIcon = chips.Picture;
    logic.ChipsAmount = chips.Amount;
    logic.Gain = chips.Gain;
    logic.BoosterIcon = ui::Art(dialog.Body, {}, {160, 160});
    logic.BoostersContent = logic.BoosterIcon->Owner();
    logic.CoffeeCupContent = ui::Art(dialog.Body, "store/coffee_cup", kPrizeSize).Owner();
    logic.OfferStarterPackContent = ui::Art(dialog.Body, "store/starter_pack", kPrizeSize).Owner();
    FinishThanks(dialog, logic);
}

void BuildPremiumThanks(Node& parent) {
    const auto dialog = ui::Dialog(parent, PopupType::PurchaseSuccessPremium, {});
    dialog.Add<PurchaseSuccessPremium>();
    auto& logic = dialog.Add<PurchaseSuccess>();
    // Both thanks popups hear the same purchase event. This flag makes one take the profile
    // category and the other everything else, so they don't both open.
    logic.ForPremiumOnly = true;
    logic.PremiumContent = ui::Art(dialog.Body, "store/tavik_premium_profile", kPrizeSize).Owner();
    FinishThanks(dialog, logic);
}

void BuildAdsRewardObtained(Node& parent, const BalanceView& balance) {
    const auto dialog = ui::Dialog(parent, PopupType::AdsRewardObtained, "Popup/AdsRewardObtained/Title");
    auto& logic = dialog.Add<AdsRewardObtained>();
    const ChipsPrize chips = BuildChipsPrize(dialog, "store/chips_pack_01", balance);
    logic.Amount = chips.Amount;
    logic.Gain = chips.Gain;
    dialog.Popup.OnShow.Subscribe(logic, &AdsRewardObtained::Show);
    dialog.Popup.OnHide.Subscribe(logic, &AdsRewardObtained::Hide);
    ui::GoldButton(dialog.Actions, "Popup/AdsRewardObtained/Collect").OnClick(logic, &AdsRewardObtained::Hide);
}

}  // namespace

void BuildPurchasePopups(Node& parent, const BalanceView& balance) {
    BuildThanks(parent, balance);
    BuildPremiumThanks(parent);
    BuildAdsRewardObtained(parent, balance);

    Node& payments = parent.AddChild("Payments");
    // The component sits on the Payments node, not on the cover it switches, so hiding the cover
    // leaves the component active.
    payments.Add<PaymentBlock>().Content = ui::Named("PaymentBlock", ui::BusyCover(parent));
    for (const auto& [outcome, popup] : kPaymentErrors)
        payments.Add<PaymentErrorPopup>(static_cast<int>(outcome), popup);
}

}  // namespace tavik
