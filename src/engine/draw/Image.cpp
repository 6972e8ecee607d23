/*
 * Places a sprite in its node's rectangle and draws it as a single quad. `Draw` fits the sprite's
 * size to the area, has it rasterized for the resting scale and the present zoom, and passes the
 * quad through `Deform`, where `SkewedImage` moves its corners.
 */
#include "engine/draw/Image.h"

#include "engine/Node.h"
#include "engine/draw/Meshes.h"
#include "engine/draw/Painter.h"

namespace tavik {
namespace {

constexpr float kRestingTolerance = 1e-4f;

Rect Fitted(Vec2 natural, Rect area, Fit fit) {
    if (fit == Fit::Stretch) return area;
    // A sprite of 200 by 100 in an area of 100 by 100 has the ratios 0.5 and 1: contained it
    // becomes 100 by 50, covering it stays 200 by 100 and hangs over by 50 on either side.
    const auto [least, most] = std::minmax({area.width / natural.x, area.height / natural.y});
    const Vec2 size = natural * (fit == Fit::Cover ? most : least);
    return Rect::Between(area.Center() - size / 2, area.Center() + size / 2);
}

/// The texture coordinates of `part` when `whole` has `uv`.
Rect UvOf(Rect part, Rect whole, Rect uv) {
    const Vec2 scale{uv.width / whole.width, uv.height / whole.height};
    // Texture rows count down from the top while y grows upwards, so the tops are compared. With a
    // `uv` of 0 to 1, the middle 100 of a width of 200 gets 0.25 to 0.75.
    const Vec2 corner = uv.Min() + Vec2{part.x - whole.x, whole.Max().y - part.Max().y} * scale;
    return Rect::Between(corner, corner + part.Size() * scale);
}

}  // namespace

Image& Image::SetSprite(const Sprite& sprite) {
    // Must come before the change, while the old size is still there to compare.
    if (sprite.Size() != _sprite.Size()) Relayout();
    Change(_sprite, sprite);
    return *this;
}

Image& Image::SetFit(Fit fit) {
    Change(_fit, fit);
    return *this;
}

Image& Image::SetNativeSize() {
    if (_sprite) Owner().SetSize(_sprite.Size());
    return *this;
}

void Image::Draw(Painter& painter) const {
    const Rect area = painter.Area();
    if (!_sprite || !painter.CanSee(area)) return;

    const Rect whole = Fitted(_sprite.Size(), area, _fit);
    const float resting = painter.RestingScale();
    // A node scaled back to its resting size rests, whatever the rounding of the scales on the way.
    const float zoom = painter.PixelScale() / resting;
    const Sprite::Raster raster =
        _sprite.Rasterize(whole.Size() * resting, std::abs(zoom - 1) < kRestingTolerance ? 1 : zoom);
    if (!raster.Texture) return;
    Mesh mesh;
    if (_fit == Fit::Cover) {
        // The quad is the area itself and the crop lies in the texture coordinates, so nothing is
        // drawn outside the node.
        AddQuad(mesh, area, GetColor(), UvOf(area, whole, raster.Uv));
    } else {
        AddQuad(mesh, raster.Around(whole), GetColor());
    }
    Deform(mesh, area);
    painter.Draw(std::move(mesh), raster.Texture);
}

void SkewedImage::Deform(Mesh& mesh, Rect area) const {
    // At a height of 100 and 45 degrees the top edge moves by 100, the middle by 50 and the bottom
    // not at all. Corners in the raster's margin, outside the area, move just as far as the edge
    // beside them.
    const Vec2 push{area.height * std::tan(Radians(skewX)), area.width * std::tan(Radians(skewY))};
    for (Vertex& vertex : mesh.Vertices) {
        const Vec2 within = vertex.Position - area.Min();
        vertex.Position += push * Vec2{Clamp01(within.y / area.height), Clamp01(within.x / area.width)};
    }
}

}  // namespace tavik
