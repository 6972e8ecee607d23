/*
 * Keeps the chosen country and fills the list it is chosen from. A tap on an item passes its code
 * to SetCountry, which closes the list and tells the subscribers.
 */
#include "accounts/countries/ChooseCountry.h"

#include "accounts/signin/AuthScreenAnimator.h"
#include "base/Algorithms.h"
#include "engine/draw/Image.h"
#include "engine/widgets/VirtualList.h"

namespace tavik {

void ChooseCountyItem::SetCountry() const {
    ChooseCountry->SetCountry(CountryCode);
}

void ChooseCountry::Show() {
    LoginScreenAnimator->ShowChooseCountry();
}

void ChooseCountry::Hide() {
    LoginScreenAnimator->HideChooseCountry();
}

void ChooseCountry::SetCountry(const std::string& code) {
    _countryCode = code;
    if (CountryImage) CountryImage->SetSprite(FlagOf(code));
    Hide();
    // Raised last, so that handlers already find the new code in GetCountryCode.
    OnCountryChanged.Raise(code);
}

void ChooseCountry::SetButtons() {
    _codes = Sprite::FlagCodes();
    ListRoot->Reload(CountOf(_codes));
}

void ChooseCountry::FillItem(ChooseCountyItem& item, int index) {
    item.Init(_codes.at(index));
    item.ChooseCountry = this;
}

}  // namespace tavik
