/*
 * Turns the goods under a tag into grid data and paints each cell from its entry. A click travels
 * from the cell through the entry's callback to the scroller's OnClick, and from there to the
 * owner.
 */
#include "chat/pickers/ChatItemScroller.h"

#include "core/ui/Theme.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/draw/Label.h"

namespace tavik {

Color ItemMarks::BackgroundColor() const {
    return IsSelected ? theme::kFelt : IsFavorite ? theme::kControl : theme::kRaised;
}

void ShowPrice(Label& label, int chips) {
    label.SetText(std::to_string(chips)).Owner().Parent()->SetActive(chips > 0);
}

void ChatItemCell::SetData(const Data* data) {
    SetActive(data != nullptr);
    if (!data) return;
    // Copied, so a click reports the entry as it was when last shown.
    _data = *data;
    _hasSprite = false;
    Container->SetActive(!data->IsHidden);
    if (data->IsHidden) return;

    const ProductDescription& item = *data->ProductDescription;
    const Sprite picture = _goods.PictureOf(item);
    _hasSprite = static_cast<bool>(picture);
    Owner().SetName(item.Codename);
    Background->SetColor(data->BackgroundColor());
    ShowPrice(*PriceText, item.PriceChips);
    Smile->Normalize(picture ? picture : Placeholder);
}

void ChatItemCell::OnClick() {
    if (_hasSprite) _data.Callback(_data);
}

void ChatItemScroller::UpdateList(const ChatTag* tag) {
    _data.clear();
    for (const ProductDescription* item : _goods.OfferedUnder(tag)) {
        // The count is taken before the push, so Index equals the entry's position.
        _data.push_back({{}, CountOf(_data), item, {*this, &ChatItemScroller::OnClick}});
    }
    _currentSelectedIndex = 0;
    Reload();
}

// Changes the data alone; a cell takes on the new colour when its SetData next runs.
void ChatItemScroller::Select(int newSelectedIndex) {
    if (_data.empty()) return;
    _data[_currentSelectedIndex].IsSelected = false;
    _currentSelectedIndex = newSelectedIndex >= 0 && newSelectedIndex < CountOf(_data) ? newSelectedIndex : 0;
    _data[_currentSelectedIndex].IsSelected = true;
}

}  // namespace tavik
