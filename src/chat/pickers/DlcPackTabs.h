#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chat/ChatGoods.h"
#include "engine/Component.h"

namespace tavik {

class Button;
class CanvasGroup;
class Graphic;
class Label;
class SpriteNormalizer;

/// One tab of a `DlcPackTabs`.
class DlcPackTab : public Component {
public:
    Ref<tavik::Button> Button;
    Ref<Graphic> Background;
    Ref<SpriteNormalizer> Icon;
    Sprite LastIconSprite;
    Ref<Label> Name;
    Ref<CanvasGroup> ContentGroup;

    /// The tag's icon is shown from the first `ShowIcon`.
    void Init(const ChatTag& tag, int index, Callback<int> onSelected);
    /// As the tab of the recent items.
    void InitLastSelected(int index, Callback<int> onSelected);
    void SetSelected(bool selected);
    /// Decodes the tag's icon from its pack the first time, so that a strip that is never opened holds none.
    void ShowIcon();
    int Index() const { return _index; }
    void OnClick() { _onSelected(_index); }

private:
    int _index = 0;
    Callback<int> _onSelected;
    /// The icon of the tag, until it is shown.
    std::optional<ChatGoods> _iconGoods;
    std::string _iconName;
};

/// The strip over a list of phrases, smiles or gifts: a tab for the items sent last, then one for each chat tag.
class DlcPackTabs : public Component {
public:
    static constexpr int kRecentTab = -1;

    std::function<DlcPackTab&(Node& parent)> TabPrefab;
    Ref<Node> TabsRoot;
    /// The list under the tabs, which blinks when the tab changes.
    Ref<CanvasGroup> TabContentGroup;

    /// `list` holds tags of one type. `tabChanged` gets null for the recent tab.
    void Init(std::vector<ChatTag> list, Callback<const ChatTag*> tabChanged);
    /// As the strip is opened: shows the tabs' icons and the recent tab if there are recent items, and tells the owner
    /// the current choice again.
    void Show();
    /// With `invoke`, the owner is told.
    void SelectTab(int index, bool invoke = true);
    /// Tells the owner the current choice again.
    void SelectLastTab() { SelectTab(_selectedTabIndex); }
    /// Shows the recent tab if there are recent items.
    void UpdateFirstTab();
    /// Null while the recent tab is selected, and when there are no tags.
    const ChatTag* SelectedChatTag() const;
    void ShowTabContent();

private:
    int _selectedTabIndex = kRecentTab;
    std::vector<ChatTag> _list;
    std::vector<Ref<DlcPackTab>> _tabs;
    Callback<const ChatTag*> _tabChanged;
    std::optional<ChatGoods> _goods;
};

}  // namespace tavik
