#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Localize.h"

// Labels fit their text, wrap where they must, and follow the language. They are named after the last word of their
// term.
namespace tavik::ui {

/// Departures from a style.
struct TextOptions {
    std::string Name = {};
    float Size = 0;
    std::optional<tavik::Color> Color = {};
    std::optional<FontWeight> Weight = {};
    bool Centered = false;
    /// Shrinks rather than wraps: for names and numbers.
    bool OneLine = false;
};

Label& Title(Node& parent, Words words = {}, TextOptions options = {});
Label& Heading(Node& parent, Words words = {}, TextOptions options = {});
Label& Text(Node& parent, Words words = {}, TextOptions options = {});
/// Small and muted.
Label& Caption(Node& parent, Words words = {}, TextOptions options = {});
/// Centred: the message of a dialog.
Label& Paragraph(Node& parent, Words words = {}, TextOptions options = {});

/// "Cancel" for "Common/Cancel"; `fallback` for literal words.
std::string NameFor(const Words& words, std::string_view fallback);

}  // namespace tavik::ui
