#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/TextLayout.h"

namespace tavik {

/// Text with its markup taken out. The markup is `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to `</color>`, `<b>` up
/// to `</b>`, and `<<` for the bracket itself; anything else is text.
struct RichText {
    std::string Plain;
    /// Outer ones first.
    std::vector<TextSpan> Spans;

    static RichText Parse(std::string_view markup);
};

}  // namespace tavik
