/*
 * Runs the flag grid: opening it shuffles the codes and reloads the cells, and a tap stores the
 * code, closes the grid and tells the subscribers.
 */
#include "accounts/countries/PickFlag.h"

#include "base/Algorithms.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/widgets/VirtualList.h"

namespace tavik {

void PickFlagItem::PickCountryCode() const {
    PickFlag->SetCountryCode(CountryCode);
}

void PickFlag::Show() {
    UpdateButtons();
    Content->SetActive(true);
}

void PickFlag::Hide() {
    Content->SetActive(false);
}

// Fetches the codes once; later calls shuffle on from the last order. With no codes, no random
// index is drawn.
void PickFlag::UpdateButtons() {
    if (_codes.empty()) _codes = Sprite::FlagCodes();
    const int count = CountOf(_codes);
    for (int swaps = 0; swaps < count; ++swaps) {
        const int first = App().Dice().Range(0, count);
        std::swap(_codes[first], _codes[App().Dice().Range(0, count)]);
    }
    ListRoot->Reload(count);
}

void PickFlag::SetCountryCode(const std::string& code) {
    _countryCode = code;
    Hide();
    OnCountryCodeChanged.Raise(code);
}

void PickFlag::FillItem(PickFlagItem& item, int index) {
    item.Init(_codes.at(index));
    item.PickFlag = this;
}

}  // namespace tavik
