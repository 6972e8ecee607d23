#pragma once

#include "accounts/boosters/BoosterView.h"

namespace tavik {

class ScrollView;
class TabSwitcher;
struct HttpResponseResult;

/// The boosters popup: a tab for each slot, over a list of every booster and of the units that the player owns.
class BoostersControl : public Component {
public:
    Ref<Node> ListContent;
    /// Shown until the first reply.
    Ref<Node> Waiting;
    /// Shown when a reply leaves the list without a cell.
    Ref<Node> EmptyLook;
    Ref<ScrollView> ListScrollRect;
    std::vector<Ref<BoosterView>> BoosterViews;
    // One of each for every slot.
    std::vector<Ref<TabSwitcher>> Switchers;
    std::vector<Ref<Image>> TabsIcons;
    std::vector<Ref<Node>> LockScreens;

    void SwitchTab();
    /// From 1.
    int CurrentSlot() const;
    void Install(const ProductDescription& booster, const UsersBooster* unit);
    void Uninstall(const ProductDescription& booster, const UsersBooster* unit);
    /// Its first unit is installed when the units have next been loaded.
    void SetBoosterForInstall(std::string codename) { _boosterForInstall = std::move(codename); }
    void ProductPurchasedProcess(bool success, int code, const std::string& productId);

    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableListContent();
    void Load();
    void Draw(const UserBoostersDTO& units);
    void UpdateListState();
    void UpdateTabsState() const;
    void InstallBought();
    void Send(int slot, const UsersBooster& unit);

    std::vector<UsersBooster> _usersBoosters;
    bool _updateProfile = false;
    std::string _boosterForInstall;
};

}  // namespace tavik
