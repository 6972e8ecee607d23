#pragma once

#include <string_view>

#include "base/EnumNames.h"

namespace tavik {

/// Stored by name, which is also the localisation table's name for the language.
enum class TLanguage { Russian, English, Georgian, None };

inline constexpr std::string_view kLanguageNames[] = {"Russian", "English", "Georgian", "None"};

constexpr std::string_view NameOf(TLanguage language) {
    return NameIn(kLanguageNames, language);
}

}  // namespace tavik
