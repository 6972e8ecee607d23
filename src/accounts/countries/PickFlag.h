#pragma once

#include <vector>

#include "accounts/countries/Flags.h"
#include "base/Event.h"

namespace tavik {

class PickFlag;
class VirtualList;

/// One cell of the grid.
class PickFlagItem : public FlagItem {
public:
    Ref<tavik::PickFlag> PickFlag;

    void PickCountryCode() const;
};

/// The grid of all flags, shuffled each time it opens, on the profile settings screen.
class PickFlag : public Component {
public:
    Ref<Node> Content;
    Ref<VirtualList> ListRoot;
    Event<const std::string&> OnCountryCodeChanged;

    void Show();
    void Hide();
    void UpdateButtons();
    const std::string& GetCountryCode() const { return _countryCode; }
    void SetCountryCode(const std::string& code);
    void FillItem(PickFlagItem& item, int index);

private:
    std::vector<std::string> _codes;
    std::string _countryCode = kDefaultCountry;
};

/// A page that covers `parent` while it is shown.
PickFlag& BuildPickFlag(Node& parent);

}  // namespace tavik
