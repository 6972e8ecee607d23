/*
 * Sets text in lines with Pango and paints it with cairo. A layout is built once in the
 * constructor: text, font, attributes and bounds go in first, then the box around the lines is
 * measured, and later calls read that layout and box. Layouts share one context, made by the first
 * of them, so font preparation has to be started before any text is laid out. Callers see
 * coordinates that start at the box's corner, while Pango counts from the layout's own origin.
 */
#include "platform/graphics/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <future>

#include "platform/graphics/Handles.h"

namespace tavik {
namespace {

// The emoji font is found by fallback. Named here, it would also supply the digits and blanks.
constexpr const char* kTextFamilies = "Roboto, Noto Sans Georgian, Noto Sans Symbols2";
constexpr const char* kIconFamily = "Material Icons";

int ToPango(float units) {
    // The limit keeps the product inside an int: 1e6 * 1024 is about 1.02e9, below 2^31. A length
    // of 24 becomes 24576.
    constexpr float kLongest = 1e6f;
    return static_cast<int>(std::lround(std::clamp(units, -kLongest, kLongest) * PANGO_SCALE));
}

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

Rect FromPango(const PangoRectangle& box) {
    return {FromPango(box.x), FromPango(box.y), FromPango(box.width), FromPango(box.height)};
}

/// The fonts that the main thread's texts are set in, found and read on another thread while the window opens.
std::future<PangoFontMap*>& FontsInPreparation() {
    static std::future<PangoFontMap*> preparing;
    return preparing;
}

/// Nothing is fitted to the pixel grid, so one layout serves every scale. The font map keeps the fonts it found for
/// each set of these options.
PangoContext* MakeContext(PangoFontMap* map) {
    // The caller owns the returned context.
    PangoContext* made = pango_font_map_create_context(map);
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    return made;
}

PangoContext* SharedContext() {
    // Runs once, for the first layout, and the context is kept until the program ends. `get()`
    // blocks until the background thread is done and rethrows what it threw; it also leaves the
    // future invalid.
    static PangoContext* const context = [] {
        std::future<PangoFontMap*>& preparing = FontsInPreparation();
        return MakeContext(preparing.valid() ? preparing.get() : pango_cairo_font_map_get_default());
    }();
    return context;
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // The family string is not copied, so it must outlive the description, as these constants do.
    pango_font_description_set_family_static(font.get(), style.IsIcon ? kIconFamily : kTextFamilies);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.Weight));
    // An absolute size is in layout units rather than points, so no screen resolution enters into
    // it. A size of zero or less becomes one Pango unit.
    pango_font_description_set_absolute_size(font.get(), std::max(ToPango(style.Size), 1));
    pango_layout_set_font_description(layout, font.get());
}

void SetAttributes(PangoLayout* layout, std::span<const TextSpan> spans, const TextStyle& style) {
    const Handle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    const float lineHeight = style.Size * (style.IsIcon ? 1 : TextLayout::kLineHeight);
    pango_attr_list_insert(list.get(), pango_attr_line_height_new_absolute(ToPango(lineHeight)));
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));

    const auto level = [](float value) { return static_cast<guint16>(Clamp01(value) * G_MAXUINT16); };
    for (const TextSpan& span : spans) {
        // Sets the byte range before inserting, since the list is ordered by start index. The list
        // then owns the attribute.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.Begin);
            attribute->end_index = static_cast<guint>(span.End);
            pango_attr_list_insert(list.get(), attribute);
        };
        if (span.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        // A span without a tint takes the colour given to `Paint`.
        if (!span.Tint) continue;
        add(pango_attr_foreground_new(level(span.Tint->r), level(span.Tint->g), level(span.Tint->b)));
        add(pango_attr_foreground_alpha_new(std::max<guint16>(level(span.Tint->a), 1)));  // 0 would mean "not set"
    }
    pango_layout_set_attributes(layout, list.get());
}

void SetBounds(PangoLayout* layout, const TextStyle& style) {
    // Both limits count as centre: 0.25 and 0.75 are centred.
    pango_layout_set_alignment(layout, style.Alignment < 0.25f   ? PANGO_ALIGN_LEFT
                                       : style.Alignment > 0.75f ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_CENTER);
    // Without a width nothing wraps, and `MostLines` has no effect either.
    if (style.Width <= 0) return;
    pango_layout_set_width(layout, ToPango(style.Width));
    pango_layout_set_wrap(layout, style.BreaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (style.MostLines <= 0) return;
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // A negative height is a number of lines, counted for each paragraph: -2 allows two.
    pango_layout_set_height(layout, -style.MostLines);
}

}  // namespace

struct TextLayout::Lines {
    Handle<PangoLayout, g_object_unref> layout{pango_layout_new(SharedContext())};
};

void TextLayout::PrepareFontsInBackground(std::vector<TextStyle> styles) {
    std::future<PangoFontMap*>& preparing = FontsInPreparation();
    if (preparing.valid()) return;
    // The styles move into the task, which outlives this call. Without `launch::async` the work
    // could be put off until `get()`, on the waiting thread.
    preparing = std::async(std::launch::async, [styles = std::move(styles)] {
        // A map of its own, as the default one belongs to the thread that asks for it; handed over once ready.
        PangoFontMap* map = pango_cairo_font_map_new();
        const Handle<PangoContext, g_object_unref> context(MakeContext(map));
        const Handle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
        // Each size and weight has fonts of its own to find, and each script its fallback.
        for (const TextStyle& style : styles) {
            SetFont(layout.get(), style);
            pango_layout_set_text(layout.get(), style.IsIcon ? "sync" : "Aa 0% Яя ა", -1);
            // The extents themselves are not wanted: Pango lays text out only when asked for a
            // result, and that is what looks up the fonts.
            pango_layout_get_extents(layout.get(), nullptr, nullptr);
        }
        return map;
    });
}

TextLayout::TextLayout(const std::string& text, std::span<const TextSpan> spans, const TextStyle& style)
    : _lines(std::make_unique<Lines>()) {
    PangoLayout* layout = _lines->layout.get();
    pango_layout_set_text(layout, text.c_str(), -1);
    SetFont(layout, style);
    SetAttributes(layout, spans, style);
    SetBounds(layout, style);

    PangoRectangle box;
    pango_layout_get_extents(layout, nullptr, &box);
    _box = FromPango(box);
}

// Defined here because `Lines` is incomplete in the header.
TextLayout::~TextLayout() = default;

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(_lines->layout.get());
}

Rect TextLayout::Caret(std::size_t index) const {
    const std::string_view text = pango_layout_get_text(_lines->layout.get());
    PangoRectangle caret;
    // An index past the end gives the caret after the last character.
    pango_layout_get_cursor_pos(_lines->layout.get(), static_cast<int>(std::min(index, text.size())), &caret, nullptr);
    return {FromPango(caret.x) - _box.x, FromPango(caret.y) - _box.y, 0, FromPango(caret.height)};
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
    int index = 0, trailingCharacters = 0;
    // Back to the layout's origin, the reverse of what `Caret` does.
    point += _box.Min();
    pango_layout_xy_to_index(_lines->layout.get(), ToPango(point.x), ToPango(point.y), &index, &trailingCharacters);
    const char* text = pango_layout_get_text(_lines->layout.get());
    // The trailing count is in characters, not bytes: on the right half of a leading "ა", index 0
    // and count 1 give byte 3.
    return g_utf8_offset_to_pointer(text + index, trailingCharacters) - text;
}

void TextLayout::Paint(Picture& picture, Vec2 origin, Vec2 scale, Color color, int margin) const {
    if (picture.IsEmpty()) return;
    const auto cairo = DrawOn(picture, margin);
    cairo_translate(cairo.get(), origin.x, origin.y);
    cairo_scale(cairo.get(), scale.x, scale.y);
    // Measured in text units, as the scale is already set. With origin 10, scale 2 and a box at
    // 30, a glyph at 35 lands on pixel 10 + (35 - 30) * 2 = 20.
    cairo_move_to(cairo.get(), -_box.x, -_box.y);
    cairo_set_source_rgba(cairo.get(), color.r, color.g, color.b, color.a);
    pango_cairo_show_layout(cairo.get(), _lines->layout.get());
}

}  // namespace tavik
