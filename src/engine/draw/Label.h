#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/RichText.h"

namespace tavik {

/// Text in its node's rectangle. What does not fit wraps, then shrinks, and at last ends in an ellipsis. A side of no
/// length sets no limit, so on a plain node the text simply lies around the node's place.
class Label : public Graphic {
public:
    explicit Label(std::string_view text = {}, float fontSize = 24, Color color = kWhite);
    ~Label() override;

    /// Without markup.
    const std::string& Text() const { return _text.Plain; }
    /// Draws the text as it stands, whatever it holds.
    Label& SetText(std::string_view text);
    /// See `RichText`. Whatever comes from a player or the server goes in through `Escape`.
    Label& SetRichText(std::string_view markup);
    static std::string Escape(std::string_view text);

    float FontSize() const { return _fontSize; }
    Label& SetFontSize(float size) { return Set(_fontSize, size); }
    FontWeight Weight() const { return _weight; }
    Label& SetWeight(FontWeight weight) { return Set(_weight, weight); }
    /// One of `align`; the centre unless set.
    Label& SetAlignment(Vec2 alignment) { return Set(_alignment, alignment); }
    Label& SetWraps(bool wraps) { return Set(_wraps, wraps); }
    /// How far it may shrink, as a share of the font size; 1 forbids it.
    Label& SetMinScale(float scale) { return Set(_minScale, std::clamp(scale, 0.1f, 1.0f)); }

    /// The font size after shrinking.
    float FittedFontSize() const;
    /// Whether some of the text has given way to an ellipsis.
    bool IsCutOff() const;
    /// The box around the lines, in the node's space.
    Rect TextRect() const;
    /// A line-high rectangle of no width before the byte at `index`, in the node's space.
    Rect CaretRect(std::size_t index) const;
    /// The byte at the boundary between characters nearest to a point of the node's space.
    std::size_t IndexAt(Vec2 point) const;

    Vec2 PreferredSize(float maxWidth = 0) const override;
    void Draw(Painter& painter) const override;

private:
    struct Fitting;

    template <class T>
    Label& Set(T& field, const T& value) {
        return std::exchange(field, value) == value ? *this : Changed();
    }
    Label& Changed();
    Label& Show(std::string_view source, bool isMarkup);
    TextStyle StyleAt(float scale, float width) const;
    Fitting& Fitted() const;

    std::string _source;
    bool _isMarkup = false;
    RichText _text;
    float _fontSize;
    FontWeight _weight = FontWeight::Regular;
    Vec2 _alignment{0.5f, 0.5f};
    bool _wraps = true;
    float _minScale = 0.6f;

    mutable std::unique_ptr<Fitting> _fitting;
    mutable std::vector<std::pair<float, Vec2>> _preferredSizes;  // by the width asked for
};

}  // namespace tavik
