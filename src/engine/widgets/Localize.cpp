/*
 * Writes words into a node's label and writes them again when the language changes. SetWords and
 * SetSource store what to say, and Write resolves it and notes the resulting text in `_written`.
 * OnLanguageChanged compares the label with that note before it writes again.
 */
#include "engine/widgets/Localize.h"

#include "base/Text.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"

namespace tavik {

void Localize::OnAdded() {
    Localization::Current().LanguageChanged.Subscribe(*this, &Localize::OnLanguageChanged);
}

void Localize::SetWords(Words words) {
    // Otherwise the next change of language would replace these words with those of the old
    // source.
    _source = nullptr;
    _words = std::move(words);
    Write();
}

void Localize::SetSource(std::function<Words()> source) {
    _source = std::move(source);
    _words = _source();
    Write();
}

void Localize::SetFontTerm(std::string term) {
    _fontTerm = std::move(term);
    Label* label = Owner().Get<Label>();
    if (!label) return;
    label->SetWeight(Contains(_fontTerm, "Bold")     ? FontWeight::Bold
                     : Contains(_fontTerm, "Medium") ? FontWeight::Medium
                     : Contains(_fontTerm, "Light")  ? FontWeight::Light
                                                     : FontWeight::Regular);
}

void Localize::OnLanguageChanged() {
    const Label* label = Owner().Get<Label>();
    // A label whose text differs from `_written` has been set by something else and is left alone.
    if (!label || label->Text() != _written || (_words.Term.empty() && !_source)) return;
    if (_source) _words = _source();
    Write();
}

void Localize::Write() {
    Label* label = Owner().Get<Label>();
    if (!label) return;
    // A closing tag in the translation means markup, so the arguments are escaped before they go
    // in.
    if (Contains(Localization::Current().Find(_words.Term), "</")) {
        Words escaped = _words;
        for (std::string& argument : escaped.Arguments) argument = Label::Escape(argument);
        label->SetRichText(escaped.Text());
    } else {
        label->SetText(_words.Text());
    }
    _written = label->Text();
}

Label& Say(Label& label, Words words) {
    label.Owner().GetOrAdd<Localize>().SetWords(std::move(words));
    return label;
}

Label& SayAnew(Label& label, std::function<Words()> source) {
    label.Owner().GetOrAdd<Localize>().SetSource(std::move(source));
    return label;
}

}  // namespace tavik
