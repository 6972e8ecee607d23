#pragma once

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
    /// A font's name, of which only the weight counts: "...-Medium...", "...-Bold..." or else regular.
    void SetFontTerm(std::string term);
    const std::string& FontTerm() const { return _fontTerm; }

    void OnAdded() override;

private:
    void OnLanguageChanged();
    void Write();

    Words _words;
    std::string _fontTerm;
    std::string _written;
};

/// `Say(label, {"Status/Deals", name, 9})`, `Say(label, Literal(name))`
Label& Say(Label& label, Words words);

}  // namespace tavik
