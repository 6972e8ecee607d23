/*
 * Builds the strip of tabs and reports the chosen tag to the owner. Init sorts the tags before
 * building the tabs, so that a tab's index is also its tag's place in the list, with -1 for the
 * recent tab. Init selects silently; Show loads the icons and makes the first report.
 */
#include "chat/pickers/DlcPackTabs.h"

#include "base/Algorithms.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/Theme.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

namespace tavik {
namespace {

constexpr float kNeutralOpacity = 0.5f;
constexpr float kBlinkSeconds = 0.1f;

}  // namespace

void DlcPackTab::Init(const ChatTag& tag, int index, Callback<int> onSelected) {
    _index = index;
    _onSelected = std::move(onSelected);
    Owner().SetName(tag.Codename);

    ProductListManager::SayName(*Name, tag);

    _iconGoods = ChatGoods::OfTagType(tag.Type);
    _iconName = tag.Icon;
    Icon->Normalize(Sprite());
}

void DlcPackTab::InitLastSelected(int index, Callback<int> onSelected) {
    _index = index;
    _onSelected = std::move(onSelected);
    Owner().SetName("Recent");
    Name->SetActive(false);
    Icon->Normalize(LastIconSprite);
}

void DlcPackTab::ShowIcon() {
    // The recent tab never has goods here, and other tabs drop theirs after the first call, so
    // repeated calls cost nothing.
    if (!_iconGoods) return;
    Icon->Normalize(_iconGoods->PictureOf(_iconName));
    _iconGoods.reset();
}

void DlcPackTab::SetSelected(bool selected) {
    Button->SetInteractable(!selected);
    Background->SetColor(selected ? theme::kControl : theme::kInk);
    ContentGroup->SetAlpha(selected ? 1 : kNeutralOpacity);
}

void DlcPackTabs::Init(std::vector<ChatTag> list, Callback<const ChatTag*> tabChanged) {
    _tabChanged = std::move(tabChanged);
    _list = Filtered(std::move(list), std::not_fn(&ChatTag::Hidden));
    std::ranges::stable_sort(_list, {}, &ChatTag::Priority);
    // One tag is enough to find the goods, as all share a type. Without tags the goods stay unset
    // and the recent tab stays hidden.
    if (!_list.empty()) _goods = ChatGoods::OfTagType(_list.back().Type);

    const Callback<int> select{*this, [this](int index) { SelectTab(index); }};
    _tabs.emplace_back(TabPrefab(*TabsRoot))->InitLastSelected(kRecentTab, select);
    for (int i = 0; i < CountOf(_list); ++i) _tabs.emplace_back(TabPrefab(*TabsRoot))->Init(_list[i], i, select);
    UpdateFirstTab();
    SelectTab(0, false);
}

void DlcPackTabs::Show() {
    for (const Ref<DlcPackTab>& tab : _tabs) tab->ShowIcon();
    UpdateFirstTab();
    SelectLastTab();
}

// Selecting the current tab again still reports and blinks, which Show relies on.
void DlcPackTabs::SelectTab(int index, bool invoke) {
    _selectedTabIndex = index;
    for (const Ref<DlcPackTab>& tab : _tabs) tab->SetSelected(tab->Index() == index);
    if (!invoke) return;

    _tabChanged(SelectedChatTag());
    // The owner has already refilled the list, which stays invisible for 0.1 s until
    // ShowTabContent.
    TabContentGroup->SetAlpha(0);
    Invoke(&DlcPackTabs::ShowTabContent, kBlinkSeconds);
}

void DlcPackTabs::UpdateFirstTab() {
    if (!_tabs.empty()) _tabs.front()->SetActive(_goods && !_goods->Recent().empty());
}

// The pointer leads into the sorted list and is valid until Init replaces it.
const ChatTag* DlcPackTabs::SelectedChatTag() const {
    return _selectedTabIndex >= 0 && _selectedTabIndex < CountOf(_list) ? &_list[_selectedTabIndex] : nullptr;
}

void DlcPackTabs::ShowTabContent() {
    TabContentGroup->SetAlpha(1);
}

}  // namespace tavik
