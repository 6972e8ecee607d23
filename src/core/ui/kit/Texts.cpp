/*
 * Makes the labels of every text style through one function, `Write`. Each public function
 * supplies its style's defaults, and the caller's options override them one by one.
 */
#include "core/ui/kit/Texts.h"

#include "core/ui/Theme.h"
#include "engine/layout/LayoutBox.h"

namespace tavik::ui {
namespace {

struct Style {
    std::string_view Name;
    float Size;
    Color Ink;
    FontWeight Weight;
};

Label& Write(Node& parent, Words words, const TextOptions& options, Style style) {
    // The name is read from the words here, before they are moved into `Say` at the end.
    Node& node = parent.AddChild(options.Name.empty() ? NameFor(words, style.Name) : options.Name);
    // A size of 0 means the style's own; colour and weight use an empty optional for that, as they
    // have no value to spare.
    Label& label = node.Add<Label>("", options.Size > 0 ? options.Size : style.Size, options.Color.value_or(style.Ink));
    label.SetWeight(options.Weight.value_or(style.Weight));
    label.SetAlignment(options.Centered ? align::Center : align::Left);
    label.SetWraps(!options.OneLine);
    node.Add<LayoutBox>().SetShrinks(true);
    return Say(label, std::move(words));
}

}  // namespace

Label& Title(Node& parent, Words words, TextOptions options) {
    return Write(parent, std::move(words), options, {"Title", theme::kTitleSize, theme::kText, FontWeight::Medium});
}

Label& Heading(Node& parent, Words words, TextOptions options) {
    return Write(parent, std::move(words), options, {"Heading", theme::kHeadingSize, theme::kText, FontWeight::Medium});
}

Label& Text(Node& parent, Words words, TextOptions options) {
    return Write(parent, std::move(words), options, {"Text", theme::kTextSize, theme::kText, FontWeight::Regular});
}

Label& Caption(Node& parent, Words words, TextOptions options) {
    return Write(parent, std::move(words), options,
                 {"Caption", theme::kCaptionSize, theme::kMuted, FontWeight::Regular});
}

Label& Paragraph(Node& parent, Words words, TextOptions options) {
    constexpr Color kSoft = Lerp(theme::kText, theme::kMuted, 0.4f);
    // Overrides what the caller asked for; `options` is a copy, so the caller's own stays as it
    // was.
    options.Centered = true;
    return Write(parent, std::move(words), options, {"Message", theme::kTextSize, kSoft, FontWeight::Regular});
}

std::string NameFor(const Words& words, std::string_view fallback) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole term becomes
    // the name.
    return words.Term.empty() ? std::string(fallback) : words.Term.substr(words.Term.rfind('/') + 1);
}

}  // namespace tavik::ui
