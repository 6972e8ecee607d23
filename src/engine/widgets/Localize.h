#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Localization.h"

namespace tavik {

class Label;

/// Keeps the label of its node saying the same thing through changes of language, until its text is set by hand.
///
/// A term's translation may hold markup; its arguments and literal words are never read as such.
class Localize : public Component {
public:
    const Words& GetWords() const { return _words; }
    void SetWords(Words words);
    /// For words that are made anew at each change of language, such as a name that the server gives in each one.
    void SetSource(std::function<Words()> source);
    /// A font's name, of which only the weight counts: "...-Medium...", "...-Bold..." or else regular.
    void SetFontTerm(std::string term);
    const std::string& FontTerm() const { return _fontTerm; }

    void OnAdded() override;

private:
    void OnLanguageChanged();
    void Write();

    Words _words;
    std::function<Words()> _source;
    std::string _fontTerm;
    std::string _written;
};

/// `Say(label, {"Status/Deals", name, 9})`, `Say(label, Literal(name))`
Label& Say(Label& label, Words words);
/// `SayAnew(label, [&item] { return Literal(NameInPlayersLanguage(item)); })`
Label& SayAnew(Label& label, std::function<Words()> source);

}  // namespace tavik
