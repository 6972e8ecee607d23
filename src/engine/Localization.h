#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

namespace tavik {

/// The words of the game, by term, in the player's language. They come from the files in resources/locale/.
class Localization {
public:
    struct LanguageInfo {
        std::string_view Name;
        /// Its key in the files.
        std::string_view Code;
    };
    static constexpr LanguageInfo kLanguages[] = {{"English", "en"}, {"Russian", "ru"}, {"Georgian", "ka"}};

    static Localization& Current();
    /// Starts reading the words on a thread, for the first screen to find them read. To be called before any are
    /// looked up.
    static void ReadTermsInBackground();

    /// "English" (at first), "Russian" or "Georgian".
    std::string_view Language() const { return kLanguages[_language].Name; }
    /// Takes a name or a code. Anything else changes nothing and gives false.
    bool SetLanguage(std::string_view language);
    /// The language of that name or code, or null.
    static const LanguageInfo* FindLanguage(std::string_view language);

    /// A term that is missing is logged, once, and stands for itself. The empty term is the empty text.
    std::string Find(std::string_view term);
    /// Whether the words have the term, in some language.
    static bool Has(std::string_view term);
    const std::vector<std::string>& MissingTerms() const { return _missing; }

    Event<> LanguageChanged;

private:
    std::size_t _language = 0;
    std::vector<std::string> _missing;
};

/// Something to say: a term, with values for its {0}, {1} and so on, or else a `Literal` text.
struct Words {
    Words() = default;
    Words(const char* term) : Term(term) {}
    template <class... Values>
    Words(std::string term, const Values&... values) : Term(std::move(term)), Arguments{fmt::format("{}", values)...} {}

    bool IsEmpty() const { return Term.empty() && Arguments.empty(); }
    /// In the current language.
    std::string Text() const;

    /// Empty for a literal, whose text is its one argument.
    std::string Term;
    std::vector<std::string> Arguments;
};

/// A name, a number or any other text that is not to be translated.
template <class Value>
Words Literal(const Value& value) {
    return {std::string(), value};
}

/// `Translate("Status/Deals", name, 9)`
template <class... Values>
std::string Translate(std::string_view term, const Values&... values) {
    return Words(std::string(term), values...).Text();
}

}  // namespace tavik
