#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Picture.h"

namespace tavik {

enum class FontWeight { Light = 300, Regular = 400, Medium = 500, Bold = 700 };

/// A run of bytes that is drawn differently from the rest.
struct TextSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::optional<Color> Tint;
    bool Bold = false;
};

struct TextStyle {
    float Size = 24;
    FontWeight Weight = FontWeight::Regular;
    /// Where shorter lines lie: 0 left, 0.5 centre, 1 right.
    float Alignment = 0;
    /// Lines wrap at this width; 0 is no limit.
    float Width = 0;
    /// Whether a word that is wider than a line is broken, rather than left to stick out.
    bool BreaksWords = true;
    /// What does not fit into so many lines is replaced by an ellipsis; 0 is no limit.
    int MostLines = 0;
    /// The text is the name of an icon.
    bool IsIcon = false;
};

/// Valid UTF-8 set in lines. Lengths are in the units of the font size, from the top left corner with y down, and do
/// not depend on the scale at which the text is painted.
class TextLayout {
public:
    /// The distance between lines, as a share of the font size: the same in every script.
    static constexpr float kLineHeight = 1.25f;

    TextLayout(const std::string& text, std::span<const TextSpan> spans, const TextStyle& style);
    ~TextLayout();

    /// Starts finding and reading the fonts of these styles on another thread, for the first texts of a start that
    /// has other work to do first. Texts laid out afterwards wait for them and use them.
    static void PrepareFontsInBackground(std::vector<TextStyle> styles);

    /// Of the box around the lines.
    Vec2 Size() const { return _box.Size(); }
    int LineCount() const;
    /// A line-high rectangle of no width before the byte at `index`.
    Rect Caret(std::size_t index) const;
    /// The boundary between characters that is nearest to the point.
    std::size_t IndexAt(Vec2 point) const;

    /// `origin` is the pixel at which the box's corner lands, counted from inside a margin so many pixels wide on each
    /// side of the picture, on which nothing is painted.
    void Paint(Picture& picture, Vec2 origin, Vec2 scale, Color color, int margin = 0) const;

private:
    struct Lines;
    std::unique_ptr<Lines> _lines;
    Rect _box;
};

}  // namespace tavik
