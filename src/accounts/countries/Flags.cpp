/*
 * Looks up flags and fills the items of both country pickers.
 */
#include "accounts/countries/Flags.h"

#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"

namespace tavik {

Sprite FlagOf(std::string_view code) {
    const Sprite flag = Sprite::Flag(code);
    return flag ? flag : Sprite::Flag(kDefaultCountry);
}

void FlagItem::Init(const std::string& code) {
    CountryCode = code;
    Owner().SetName("Item " + code);
    Flag->SetSprite(FlagOf(code));
    // Shows the code as given, even where the flag is the default country's.
    Caption->SetText(code);
}

}  // namespace tavik
