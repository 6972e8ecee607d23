/*
 * Sets text into its node's rectangle and draws it from a raster that is kept between frames.
 * `Fitted` finds the layout and font size on demand and remembers them in a `Fitting`, along with
 * the raster that `Draw` adds; measuring, caret placing and drawing all go through it. `Changed`
 * drops what is remembered, so each setter that affects the layout has to end there.
 */
#include "engine/draw/Label.h"

#include "base/Text.h"
#include "engine/Node.h"
#include "engine/draw/Meshes.h"
#include "engine/draw/Painter.h"

namespace tavik {
namespace {

/// Forgives the rounding in a rectangle that was sized to its text.
constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 0.05f;
/// Room for what letters draw outside their lines, as a share of the font size.
constexpr float kOverhang = 0.25f;
constexpr float kLongestRaster = 4000;
constexpr std::size_t kMostRememberedWidths = 4;

/// Text keeps its resting pixels through small changes of scale, and gets finer or coarser ones for large ones.
float RasterScale(const Painter& painter) {
    // Coarse steps spare a repaint in each frame of an animation: a zoom of 0.5 to 1.1 keeps the
    // resting pixels, 1.2 gets 1.5 times as many, 2.1 gets 2.5 times, and 4 is the most.
    const float zoom = painter.PixelScale() / painter.RestingScale();
    if (zoom < 0.5f) return painter.RestingScale() / 2;
    return painter.RestingScale() * (zoom > 1.1f ? std::min(std::ceil(zoom * 2) / 2, 4.0f) : 1);
}

}  // namespace

/// The text as set for one size of the node, and its pixels.
struct Label::Fitting {
    Vec2 room;
    std::shared_ptr<const TextLayout> layout;
    float fontSize = 0;
    bool isCutOff = false;

    std::shared_ptr<const TextureSource> raster;
    float rasterScale = 0;
    Color rasterColor;
};

Label::Label(std::string_view text, float fontSize, Color color)
    : Graphic(color), _source(text), _text{ValidUtf8(text)}, _fontSize(fontSize) {}

// Stands here because `Fitting` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Label::~Label() = default;

Label& Label::SetText(std::string_view text) {
    return Show(text, false);
}

Label& Label::SetRichText(std::string_view markup) {
    return Show(markup, true);
}

std::string Label::Escape(std::string_view text) {
    return ReplaceAll(std::string(text), "<", "<<");
}

float Label::FittedFontSize() const {
    return Fitted().fontSize;
}

bool Label::IsCutOff() const {
    return Fitted().isCutOff;
}

Rect Label::TextRect() const {
    const Rect area = Owner().LocalRect();
    const Vec2 size = Fitted().layout->Size();
    // Alignment shares out the space left over: a text 60 wide in 100 begins at 20 when centred.
    // On a side of no length the rest is -60, so it begins at -30 and lies around the node's
    // place.
    const Vec2 corner = area.Min() + (area.Size() - size) * _alignment;
    return Rect::Between(corner, corner + size);
}

Rect Label::CaretRect(std::size_t index) const {
    const Rect box = TextRect(), caret = Fitted().layout->Caret(index);
    return {box.x + caret.x, box.Max().y - caret.Max().y, 0, caret.height};
}

std::size_t Label::IndexAt(Vec2 point) const {
    // The layout measures down from the top of the box and the node upwards, so y is flipped. A
    // point above or below the box is pulled 1 inside it; the inner maximum keeps the bounds in
    // order for a box less than 2 high.
    const Rect box = TextRect();
    return Fitted().layout->IndexAt(
        {point.x - box.x, std::clamp(box.Max().y - point.y, 1.0f, std::max(box.height - 1, 1.0f))});
}

Vec2 Label::PreferredSize(float maxWidth) const {
    // Without wrapping the width makes no difference, so all requests share the entry for 0.
    if (!_wraps || !(maxWidth > 0)) maxWidth = 0;
    for (const auto& [width, size] : _preferredSizes) {
        if (width == maxWidth) return size;
    }
    if (_preferredSizes.size() == kMostRememberedWidths) _preferredSizes.clear();
    const TextLayout layout(_text.Plain, _text.Spans, StyleAt(1, maxWidth));
    return _preferredSizes.emplace_back(maxWidth, layout.Size()).second;
}

void Label::Draw(Painter& painter) const {
    if (_text.Plain.empty()) return;
    const Rect box = TextRect();
    if (!painter.CanSee(box)) return;

    Fitting& fitting = Fitted();
    // Caps the longer side of the raster near `kLongestRaster` pixels; adding the font size leaves
    // room for the margins. A box 1900 wide at font size 100 gets at most 2 pixels to the unit.
    const float scale = std::min(RasterScale(painter), kLongestRaster / (std::max(box.width, box.height) + _fontSize));
    const float margin = std::ceil(fitting.fontSize * kOverhang * scale);
    // The opacity goes into the quad instead, so fading a label does not repaint it.
    const Color ink = GetColor().WithAlpha(1);
    if (!fitting.raster || fitting.rasterScale != scale || fitting.rasterColor != ink) {
        const auto pixels = [&](float length) { return static_cast<int>(std::ceil(length * scale + 2 * margin)); };
        const auto paint = [layout = fitting.layout, width = pixels(box.width), height = pixels(box.height), margin,
                            scale, ink] {
            Picture picture(width, height);
            layout->Paint(picture, {margin, margin}, {scale, scale}, ink);
            return picture;
        };
        fitting.raster = std::make_shared<const TextureSource>(paint(), paint);
        fitting.rasterScale = scale;
        fitting.rasterColor = ink;
    }

    const Vec2 size = fitting.raster->Size() / scale;
    Mesh mesh;
    // The raster's size was rounded up to whole pixels, so the quad takes its size from there and
    // hangs from the top left corner; the surplus falls to the right and below, and the text does
    // not shift.
    AddQuad(mesh, {box.x - margin / scale, box.Max().y + margin / scale - size.y, size.x, size.y},
            kWhite.WithAlpha(Alpha()));
    painter.DrawSnapped(std::move(mesh), fitting.raster);
}

Label& Label::Changed() {
    _fitting.reset();
    _preferredSizes.clear();
    Relayout();
    return *this;
}

Label& Label::Show(std::string_view source, bool isMarkup) {
    // Compares the text as it was given, before any repair or parsing, so setting the same text
    // again keeps the fitting.
    if (source == _source && isMarkup == _isMarkup) return *this;
    _source = source;
    _isMarkup = isMarkup;
    _text = isMarkup ? RichText::Parse(ValidUtf8(_source)) : RichText{ValidUtf8(_source)};
    return Changed();
}

TextStyle Label::StyleAt(float scale, float width) const {
    return {.Size = _fontSize * scale,
            .Weight = _weight,
            .Alignment = _alignment.x,
            .Width = width > 0 ? width + kSlack : 0};
}

Label::Fitting& Label::Fitted() const {
    const Vec2 room = Owner().Size();
    // The node can be resized without a call to `Changed`, so the size is checked here each time.
    if (_fitting && _fitting->room == room) return *_fitting;
    _fitting = std::make_unique<Fitting>(Fitting{room});

    const auto tryStyle = [&](const TextStyle& style) {
        _fitting->layout = std::make_shared<const TextLayout>(_text.Plain, _text.Spans, style);
        _fitting->fontSize = style.Size;
        const Vec2 size = _fitting->layout->Size();
        // A single line passes however low the room is, as shrinking is meant for text that is too
        // wide or has too many lines. Each try replaces the last layout, so the one that ends the
        // search is the one kept.
        return (room.x <= 0 || size.x <= room.x + 2 * kSlack) &&
               (room.y <= 0 || size.y <= room.y + 2 * kSlack || _fitting->layout->LineCount() == 1);
    };
    // A smaller font is better than a broken word, and a broken word better than a lost one.
    for (float scale = 1; scale > _minScale - kShrinkStep / 2; scale -= kShrinkStep) {
        TextStyle style = StyleAt(scale, _wraps ? room.x : 0);
        style.BreaksWords = false;
        if (tryStyle(style)) return *_fitting;
    }
    TextStyle style = StyleAt(_minScale, room.x);
    if (_wraps && tryStyle(style)) return *_fitting;

    const float lines = _wraps ? (room.y + kSlack) / (style.Size * TextLayout::kLineHeight) : 1;
    style.MostLines = std::max(static_cast<int>(lines), 1);
    tryStyle(style);
    _fitting->isCutOff = true;
    return *_fitting;
}

}  // namespace tavik
