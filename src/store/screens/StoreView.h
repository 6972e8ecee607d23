#pragma once

#include <string>
#include <vector>

#include "core/ui/popups/Popup.h"

namespace tavik {

class Button;
class Label;
class StoreAnimations;
class TabGroup;
class TabSwitcher;
enum class ProfileType;

struct PopupStoreArgs : PopupArgs {
    /// 1 to 3.
    int Tab = 1;
};

/// What a button calls to open the store at one of its tabs.
class ShowStorePopup : public Component {
public:
    int Tab = 1;

    void ShowStore() const;
};

/// The store's content: it chooses the tab, and keeps the balance in its header up to date.
class StoreView : public Component {
public:
    Ref<StoreAnimations> Animations;
    Ref<Label> BalanceLabel;

    void Show(PopupInfo info);
    void ShowTab1();
    void ShowTab2();
    void ShowTab3();

    void Start() override;

private:
    void ShowBalance();
};

struct PopupShopArgs : PopupArgs {
    /// An index into `TabSwitchers`.
    int Tab = 0;
};

/// A popup with a tab group, which can be opened at any of its tabs.
class PopupShop : public Popup {
public:
    Ref<tavik::TabGroup> TabGroup;
    std::vector<Ref<TabSwitcher>> TabSwitchers;

    using Popup::Popup;

protected:
    void Init(PopupInfo info) override;
};

/// Writes the name and the size of a chips pack from the catalogue.
class ChipsPackCard : public Component {
public:
    std::string Codename;
    Ref<Label> NameLabel;
    Ref<Label> AmountLabel;

    void OnEnable() override;
};

/// The two kinds of profile side by side, with the player's own marked and the price of the better one.
class ProfileGroupControl : public Component {
public:
    std::string ProductId = "premium_profile";
    Ref<Button> PremiumButton;
    Ref<Label> PrmiumPrice;
    Ref<Node> NormalInstalled, PremiumInstalled;
    Ref<Node> NormalBorder, PremiumBorder;

    void UpdateGroups();
    /// Knows the normal and the premium profile; any other changes nothing.
    void SetGroup(ProfileType group);
    void PurchuseProduct() const;

    void Start() override;
    void OnEnable() override { UpdateGroups(); }

private:
    void OnProductPurchased(bool success, int code, const std::string& productId);
};

}  // namespace tavik
