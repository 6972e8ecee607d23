/*
 * Looks up terms in one table for the whole process, read from the JSON files under `locale` on
 * first use or beforehand on a thread. The chosen language and the list of missing terms belong to
 * the current application instead, so they start afresh with each one. `Words` goes through `Find`
 * whenever its text is wanted, and so follows a change of language.
 */
#include "engine/Localization.h"

#include <future>

#include "base/Algorithms.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "platform/Resources.h"

namespace tavik {
namespace {

using Translations = std::array<std::string, std::size(Localization::kLanguages)>;
using TermTable = std::map<std::string, Translations, std::less<>>;

TermTable ReadTerms() {
    TermTable table;
    for (const std::string& file : Resources::List("locale")) {
        if (!file.ends_with(".json")) continue;
        const Json terms = Json::Parse(Resources::Read(file).value_or(""));
        if (!terms.IsObject()) log::Error("{} is not a table of terms", file);
        for (const auto& [term, texts] : terms.Members()) {
            Translations& translations = table[term];
            for (std::size_t i = 0; i < translations.size(); ++i) {
                // English is the first language, so its text is already in place to serve as the
                // fallback when the others are read.
                translations[i] = texts[Localization::kLanguages[i].Code].Text(translations.front());
            }
        }
    }
    return table;
}

/// The terms being read on a thread, once the game has asked for that.
std::future<TermTable>& TermsBeingRead() {
    static std::future<TermTable> reading;
    return reading;
}

const TermTable& Terms() {
    // Runs once. `get` waits if the thread is still reading and leaves the future invalid, so a
    // reading started after this would go unused.
    static const TermTable terms = TermsBeingRead().valid() ? TermsBeingRead().get() : ReadTerms();
    return terms;
}

}  // namespace

void Localization::ReadTermsInBackground() {
    if (!TermsBeingRead().valid()) TermsBeingRead() = std::async(std::launch::async, ReadTerms);
}

Localization& Localization::Current() {
    return App().State<Localization>();
}

const Localization::LanguageInfo* Localization::FindLanguage(std::string_view language) {
    return FindIf(kLanguages, [language](LanguageInfo info) { return info.Name == language || info.Code == language; });
}

bool Localization::SetLanguage(std::string_view language) {
    const LanguageInfo* found = FindLanguage(language);
    if (!found) return false;
    // `found` points into `kLanguages`, so its distance from the start is the index: both
    // "Russian" and "ru" give 1.
    const auto index = static_cast<std::size_t>(found - kLanguages);
    if (std::exchange(_language, index) != index) LanguageChanged.Raise();
    return true;
}

std::string Localization::Find(std::string_view term) {
    if (const auto found = Terms().find(term); found != Terms().end()) return found->second[_language];
    if (!term.empty() && !Includes(_missing, term)) {
        _missing.emplace_back(term);
        log::Warning("There is no term \"{}\"", term);
    }
    return std::string(term);
}

bool Localization::Has(std::string_view term) {
    return Terms().contains(term);
}

std::string Words::Text() const {
    // A literal is given out without formatting, so braces in a name stay as they are.
    if (Term.empty()) return Arguments.empty() ? std::string() : Arguments.front();
    const std::string format = Localization::Current().Find(Term);
    return Arguments.empty() ? format : FormatPositional(format, Arguments);
}

}  // namespace tavik
