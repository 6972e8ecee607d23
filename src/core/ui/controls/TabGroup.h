#pragma once

#include <vector>

#include "engine/Component.h"

namespace tavik {

class TabSwitcher;

/// Tabs of which one is open at a time.
class TabGroup : public Component {
public:
    /// In the order in which they registered.
    std::vector<Ref<TabSwitcher>> Tabs;

    void RegisterTab(TabSwitcher& tab);
    void SwitchToTab(TabSwitcher& currentTab);
    /// Does nothing for an index that has no tab.
    void SwitchToTab(int index);
};

/// One tab: what shows while it is open and what while it is closed. Its node is sent "TabOpened" and "TabClosed".
class TabSwitcher : public Component {
public:
    Ref<tavik::TabGroup> TabGroup;
    /// The button that opens it, hidden while it is open. May be empty.
    Ref<Node> ButtonShow;
    std::vector<Ref<Node>> Content;
    std::vector<Ref<Node>> HiddenContent;

    explicit TabSwitcher(bool isOpen = false) : _isOpen(isOpen) {}

    /// Joins the group and shows its first state, once.
    void Init();
    void OnClickShow();
    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open);

    /// With `init`, whatever its state and without the message.
    virtual void Show(bool init = false) { Present(true, init); }
    virtual void Hide(bool init = false) { Present(false, init); }

    void Awake() override { Init(); }

private:
    void Present(bool open, bool init);

    bool _isOpen;
    bool _initiated = false;
};

/// Initialises tabs whose own nodes start inactive.
class TabsInitiator : public Component {
public:
    std::vector<Ref<TabSwitcher>> Tabs;

    void Awake() override;
};

}  // namespace tavik
