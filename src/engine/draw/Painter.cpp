/*
 * Turns a tree of nodes into a list of batches in pixels. PaintFrame walks the nodes in drawing
 * order and gives each visible graphic a Painter for the length of one Draw call. The graphic's
 * meshes are filled and placed by ToPixels, except those of DrawInWorld, and end in Submit, which
 * applies the round mask and the groups' opacity and appends a batch. World space has y up and its
 * origin in the middle of the screen, while pixels run down from the top left corner.
 */
#include "engine/draw/Painter.h"

#include <array>

#include "engine/Node.h"
#include "engine/draw/DisableCull.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Meshes.h"
#include "engine/draw/Screen.h"

namespace tavik {
namespace {

constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr float kLeastVisibleScale = 1e-3f;

Mesh FillStraight(const Mesh& mesh, Rect area, Vec2 direction, float amount) {
    // With an area 100 wide around 0, filling a quarter from the left puts the edge at 100 * (0.25
    // - 0.5) = -25, and what lies left of it stays.
    const Vec2 edge = area.Center() + area.Size() * direction * (amount - 0.5f);
    Mesh filled;
    AddClipped(filled, mesh, std::array{HalfPlane{edge, -direction}});
    return filled;
}

/// `turn` is 1 for clockwise and -1 for anticlockwise. A sector is convex only up to half a turn, so it takes two.
Mesh FillRadially(const Mesh& mesh, Vec2 center, float turn, float amount) {
    // The half turn that follows an angle, counted from the top in the direction of `turn`. A
    // sector is where the half turn after its start meets the one before its end, hence the 180
    // added to the end. For 0.75 the end is 270, which gives the sectors 0 to 180 and 180 to 270.
    const auto past = [&](float degrees) {
        return HalfPlane{center, {turn * std::cos(Radians(degrees)), -std::sin(Radians(degrees))}};
    };
    const float end = 360 * amount;
    Mesh filled;
    for (float start = 0; start < end; start += 180) {
        AddClipped(filled, mesh, std::array{past(start), past(std::min(end, start + 180) + 180)});
    }
    return filled;
}

Mesh Fill(const Mesh& mesh, Rect area, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromLeft: return FillStraight(mesh, area, {1, 0}, amount);
        case FillMethod::FromRight: return FillStraight(mesh, area, {-1, 0}, amount);
        case FillMethod::FromBottom: return FillStraight(mesh, area, {0, 1}, amount);
        case FillMethod::FromTop: return FillStraight(mesh, area, {0, -1}, amount);
        case FillMethod::Radial: return FillRadially(mesh, area.Center(), 1, amount);
        case FillMethod::RadialAnticlockwise: return FillRadially(mesh, area.Center(), -1, amount);
    }
    return {};
}

}  // namespace

DrawList Painter::PaintFrame(Node& root, Vec2 pixels) {
    DrawList list{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    const float pixelsPerWorldUnit = static_cast<float>(list.Height) / Screen::Current().WorldSize().y;
    for (const PlacedNode& placed : NodesInDrawOrder(root)) {
        if (placed.Clip.IsEmpty()) continue;
        for (const auto& component : placed.Target->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || graphic->FillAmount() == 0) continue;
            if (placed.Alpha * graphic->Alpha() < kLeastVisibleAlpha) continue;
            Painter painter(list, pixelsPerWorldUnit, placed, *graphic);
            // A scale of almost nothing is skipped before drawing because graphics divide by it,
            // as Shape does to find half a pixel.
            if (painter.PixelScale() > kLeastVisibleScale) graphic->Draw(painter);
        }
    }
    return list;
}

// `_clip` is set by calling WorldToPixels, which reads `_list` and `_pixelsPerWorldUnit`, so those
// two members have to be declared before it.
Painter::Painter(DrawList& list, float pixelsPerWorldUnit, const PlacedNode& placed, const Graphic& graphic)
    : _list(list),
      _pixelsPerWorldUnit(pixelsPerWorldUnit),
      _placed(placed),
      _graphic(graphic),
      _area(placed.Target->LocalRect()),
      _clip(WorldToPixels(placed.Clip)) {
    const Transform& map = placed.Target->ToWorld();
    const Vec2 flip{pixelsPerWorldUnit, -pixelsPerWorldUnit};
    _origin = WorldToPixels(map.origin.XY());
    _right = map.right.XY() * flip;
    _up = map.up.XY() * flip;
    // Measured before the depth is dropped, so a node turned away from the screen keeps its full
    // scale although `_right` or `_up` gets shorter.
    _pixelScale = std::max(map.right.Length(), map.up.Length()) * pixelsPerWorldUnit;
}

// Tests the upright box around the placed rectangle, so a turned one may count as seen when only
// an empty corner of that box is in view. DisableCull overrules the test, but not for an empty
// rectangle.
bool Painter::CanSee(Rect rect) const {
    const Vec2 center = ToPixels(rect.Center());
    const Vec2 reach = Vec2{std::abs(_right.x * rect.width) + std::abs(_up.x * rect.height),
                            std::abs(_right.y * rect.width) + std::abs(_up.y * rect.height)} /
                       2;
    const bool isInView = !_clip.Intersection(Rect::Between(center - reach, center + reach)).IsEmpty();
    return !rect.IsEmpty() && (isInView || DisableCull::IsInForce());
}

void Painter::Draw(Mesh mesh, std::shared_ptr<const TextureSource> texture) {
    Submit(ToPixels(std::move(mesh)), std::move(texture));
}

void Painter::DrawSnapped(Mesh mesh, std::shared_ptr<const TextureSource> texture) {
    constexpr float kTolerance = 1e-3f;
    const Vec2 origin = _origin;
    const bool rests =
        (_right - Vec2{RestingScale(), 0}).Length() + (_up + Vec2{0, RestingScale()}).Length() < kTolerance;
    if (rests && !mesh.Vertices.empty()) {
        const Vec2 corner = ToPixels(mesh.Vertices.front().Position);
        // A first vertex at (10.3, 20.8) moves everything by (-0.3, 0.2). It is read before Draw
        // applies the fill, so a changing fill does not shift the picture. `_origin` is put back
        // afterwards for the graphic's next mesh.
        _origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    }
    Draw(std::move(mesh), std::move(texture));
    _origin = origin;
}

void Painter::DrawBlur(Mesh mesh, int steps) {
    mesh = ToPixels(std::move(mesh));
    const Vec2 perPixel{1 / static_cast<float>(_list.Width), 1 / static_cast<float>(_list.Height)};
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Uv = {Clamp01(vertex.Position.x * perPixel.x), Clamp01(vertex.Position.y * perPixel.y)};
        // The position is worked out again from the limited coordinates, so that each vertex still
        // samples the spot it covers. At a width of 1000, x = -50 becomes 0 in both.
        vertex.Position = {vertex.Uv.x / perPixel.x, vertex.Uv.y / perPixel.y};
    }
    Submit(std::move(mesh), {}, steps);
}

void Painter::DrawInWorld(Mesh mesh, std::shared_ptr<const TextureSource> texture) {
    for (Vertex& vertex : mesh.Vertices) vertex.Position = WorldToPixels(vertex.Position);
    Submit(std::move(mesh), std::move(texture));
}

Vec2 Painter::WorldToPixels(Vec2 point) const {
    return {static_cast<float>(_list.Width) / 2 + point.x * _pixelsPerWorldUnit,
            static_cast<float>(_list.Height) / 2 - point.y * _pixelsPerWorldUnit};
}

Rect Painter::WorldToPixels(Rect rect) const {
    return Rect::Between(WorldToPixels(Vec2{rect.x, rect.Max().y}), WorldToPixels(Vec2{rect.Max().x, rect.y}));
}

Mesh Painter::ToPixels(Mesh mesh) const {
    // The fill comes first because `_area` is in the node's space, as the mesh is until the next
    // line.
    if (_graphic.FillAmount() < 1) mesh = Fill(mesh, _area, _graphic.GetFillMethod(), _graphic.FillAmount());
    for (Vertex& vertex : mesh.Vertices) vertex.Position = ToPixels(vertex.Position);
    return mesh;
}

void Painter::Submit(Mesh mesh, std::shared_ptr<const TextureSource> texture, int blurSteps) {
    if (const Mask* mask = _placed.RoundMask) {
        const float radius = mask->Radius() * std::abs(mask->Owner().WorldScale().y) * _pixelsPerWorldUnit;
        // This needs a mesh already in pixels, since the soft rim is one pixel wide. It may leave
        // nothing, so the test for an empty mesh follows it.
        mesh = ClipSmoothly(mesh, {WorldToPixels(mask->Owner().WorldRect()), radius});
    }
    if (mesh.Indices.empty()) return;
    for (Vertex& vertex : mesh.Vertices) vertex.Tint.a *= _placed.Alpha;
    _list.Batches.push_back({std::move(mesh), std::move(texture), _clip, blurSteps});
}

}  // namespace tavik
