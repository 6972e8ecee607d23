#pragma once

#include <vector>

#include "accounts/countries/Flags.h"
#include "base/Event.h"

namespace tavik {

class AuthScreenAnimator;
class ChooseCountry;
class VirtualList;

/// One line of the list.
class ChooseCountyItem : public FlagItem {
public:
    Ref<tavik::ChooseCountry> ChooseCountry;

    void SetCountry() const;
};

/// The list of all countries that slides into the registration form.
class ChooseCountry : public Component {
public:
    Ref<VirtualList> ListRoot;
    Ref<AuthScreenAnimator> LoginScreenAnimator;
    /// Shows the chosen flag. May be empty.
    Ref<Image> CountryImage;
    Event<const std::string&> OnCountryChanged;

    void Show();
    void Hide();
    const std::string& GetCountryCode() const { return _countryCode; }
    void SetCountry(const std::string& code);
    void SetButtons();
    void FillItem(ChooseCountyItem& item, int index);

    void Start() override { SetButtons(); }

private:
    std::vector<std::string> _codes;
    std::string _countryCode = kDefaultCountry;
};

/// Starts inactive; the caller places it.
ChooseCountry& BuildCountryList(Node& parent);

}  // namespace tavik
