#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tavik {

class Image;
class Label;

inline constexpr const char* kDefaultCountry = "RUS";

/// By three-letter code; the default country's for a code that has no flag.
Sprite FlagOf(std::string_view code);

/// One country in either picker.
class FlagItem : public Component {
public:
    Ref<Image> Flag;
    Ref<Label> Caption;
    std::string CountryCode;

    void Init(const std::string& code);
};

}  // namespace tavik
