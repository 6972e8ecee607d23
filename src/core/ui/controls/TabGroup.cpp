/*
 * Switches the tabs of a group so that the others close before the chosen one opens. A tab joins
 * its group in `Init`, reached from its own `Awake` or from a `TabsInitiator`. Clicks and indexes
 * both end in `SwitchToTab`, which goes through `SetOpen` to show or hide each tab's content.
 */
#include "core/ui/controls/TabGroup.h"

#include "base/Algorithms.h"
#include "core/device/HapticManager.h"
#include "engine/Node.h"

namespace tavik {

void TabGroup::RegisterTab(TabSwitcher& tab) {
    Tabs.emplace_back(tab);
}

void TabGroup::SwitchToTab(TabSwitcher& currentTab) {
    if (Tabs.empty()) return;
    // A copy: what a tab shows may hold tabs that register only now.
    for (const Ref<TabSwitcher>& tab : std::vector(Tabs)) {
        if (tab && tab.Get() != &currentTab) tab->SetOpen(false);
    }
    currentTab.SetOpen(true);
    HapticManager::Trigger(MyHapticType::Selection);
}

void TabGroup::SwitchToTab(int index) {
    if (index >= 0 && index < CountOf(Tabs) && Tabs[index]) SwitchToTab(*Tabs[index]);
}

void TabSwitcher::Init() {
    // The test for a group comes first, so a tab without one stays uninitiated and a later call
    // can still register it.
    if (!TabGroup || std::exchange(_initiated, true)) return;
    TabGroup->RegisterTab(*this);
    if (_isOpen) {
        Show(true);
    } else {
        Hide(true);
    }
}

void TabSwitcher::OnClickShow() {
    TabGroup->SwitchToTab(*this);
}

void TabSwitcher::SetOpen(bool open) {
    if (open) {
        Show();
    } else {
        Hide();
    }
    // Written last, because `Present` compares the new state with the old one and returns early if
    // they match.
    _isOpen = open;
}

void TabSwitcher::Present(bool open, bool init) {
    if (!init && _isOpen == open) return;
    for (const Ref<Node>& node : Content) node->SetActive(open);
    for (const Ref<Node>& node : HiddenContent) node->SetActive(!open);
    if (!init) Owner().SendMessage(open ? "TabOpened" : "TabClosed");
    if (ButtonShow) ButtonShow->SetActive(!open);
}

void TabsInitiator::Awake() {
    for (const Ref<TabSwitcher>& tab : Tabs) tab->Init();
}

}  // namespace tavik
