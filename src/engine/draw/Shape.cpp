/*
 * Draws a shape as rings of vertices along its edge, with the opacity blended between them.
 * Shape::Draw sets up a Brush for the shadow, the body and the border in turn, so that each covers
 * the one before. Fill and Stroke choose the contours, and Paint joins them into one mesh in the
 * node's units.
 */
#include "engine/draw/Shape.h"

#include "engine/draw/Meshes.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Curve.h"

namespace tavik {
namespace {

/// A line that follows the edge at some distance outside it, and the opacity there.
struct Contour {
    float offset;
    float alpha;
};

/// Draws the parts of one shape, each as bands between contours.
class Brush {
public:
    Brush(Painter& painter, RoundedBox box, Color top, Color bottom)
        : _painter(painter), _box(box), _top(top), _bottom(bottom), _halfPixel(0.5f / painter.PixelScale()) {}

    void Fill(float softness) {
        constexpr int kSoftBands = 6;
        // An edge without softness still fades over one pixel, in a single band. A softness of 12
        // gives seven contours, from -12 to 12 in steps of 4.
        const int bands = softness > _halfPixel ? kSoftBands : 1;
        const float reach = std::max(softness, _halfPixel);
        // The corners of a blurred box are rounder than its own.
        if (bands > 1) _box = {_box.Box, std::max(_box.Radius, softness)};

        std::vector<Contour> contours;
        for (int i = 0; i <= bands; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(bands);
            contours.push_back({Lerp(-reach, reach, share), 1 - ease::Smooth(share)});
        }
        Paint(contours, true);
    }

    void Stroke(float width) {
        // A line thinner than a pixel is drawn one pixel wide but fainter: half a pixel gives an
        // opacity of 0.5.
        const float alpha = Clamp01(width / (2 * _halfPixel));
        width = std::max(width, 2 * _halfPixel);
        Paint({{-width - _halfPixel, 0}, {-width + _halfPixel, alpha}, {-_halfPixel, alpha}, {_halfPixel, 0}}, false);
    }

private:
    // Contours must come from the innermost to the outermost. All get the same number of segments,
    // chosen for the last and largest, so that point i of one ring lies beside point i of the
    // next.
    void Paint(const std::vector<Contour>& contours, bool fillsMiddle) {
        const int segments = RoundedBox::SegmentsFor(
            _box.Radius > 0 ? (_box.Radius + contours.back().offset) * _painter.PixelScale() : 0);
        Mesh mesh;
        for (const auto& [offset, alpha] : contours) {
            for (const Vec2 point : _box.Outline(offset, segments))
                mesh.Vertices.push_back({point, ColorAt(point, alpha)});
        }

        const int total = static_cast<int>(mesh.Vertices.size());
        const int ring = total / static_cast<int>(contours.size());
        for (int i = 2; fillsMiddle && i < ring; ++i) mesh.Indices.insert(mesh.Indices.end(), {0, i - 1, i});
        for (int i = 0; i < total - ring; ++i) {
            // The last point of a ring joins its first: with 8 points to a ring, 7 leads to 0 and
            // 15 to 8.
            const int next = (i + 1) % ring == 0 ? i + 1 - ring : i + 1;
            mesh.Indices.insert(mesh.Indices.end(), {i, i + ring, next + ring, i, next + ring, next});
        }
        _painter.Draw(std::move(mesh));
    }

    Color ColorAt(Vec2 point, float alpha) const {
        const Color color =
            _top == _bottom ? _top : Lerp(_bottom, _top, Clamp01((point.y - _box.Box.y) / _box.Box.height));
        return color.WithAlpha(color.a * alpha);
    }

    Painter& _painter;
    RoundedBox _box;
    Color _top, _bottom;
    float _halfPixel;
};

}  // namespace

void Shape::Draw(Painter& painter) const {
    const Rect area = painter.Area();
    // Shadow and softness reach beyond the area, so the visibility test has to include them, or a
    // shape just off the screen would lose its glow too early.
    const float reach = _softness + _shadowBlur + _shadowOffset.Length();
    const Vec2 margin{reach, reach};
    if (area.IsEmpty() || !painter.CanSee(Rect::Between(area.Min() - margin, area.Max() + margin))) return;

    const auto faded = [this](Color color) { return color.WithAlpha(color.a * Alpha()); };
    if (_shadowAlpha > 0) {
        const Color shadow = faded(kBlack.WithAlpha(_shadowAlpha));
        const Rect below = Rect::Between(area.Min() + _shadowOffset, area.Max() + _shadowOffset);
        Brush(painter, {below, _radius}, shadow, shadow).Fill(_shadowBlur);
    }
    Brush body(painter, {area, _radius}, GetColor(), _bottom ? faded(*_bottom) : GetColor());
    if (_outlineWidth > 0) {
        body.Stroke(_outlineWidth);
    } else {
        body.Fill(_softness);
    }
    // The border has a brush of its own, as a soft Fill may have enlarged the radius in the
    // body's.
    if (_borderWidth > 0)
        Brush(painter, {area, _radius}, faded(_borderColor), faded(_borderColor)).Stroke(_borderWidth);
}

}  // namespace tavik
