/*
 * Cuts triangle meshes along straight lines, for partial fills and for rounded masks. A region is
 * a set of half-planes: AddClipped trims each triangle by one after another with Cut, and AddFan
 * turns what is left back into triangles. ClipSmoothly makes its regions from two outlines of a
 * RoundedBox. Outlines have to run anticlockwise, or the half-planes from Inside would face
 * outwards.
 */
#include "engine/draw/Meshes.h"

#include <array>

namespace tavik {
namespace {

using Polygon = std::vector<Vertex>;

// Keeps each corner on or inside the line and adds a new one where an edge crosses it. The two
// distances then differ in sign, so the division is never by zero: 3 and -1 give t = 0.75. `kept`
// must not be `polygon` itself, as it is cleared first.
void Cut(const Polygon& polygon, const HalfPlane& side, Polygon& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = side.Distance(a.Position), to = side.Distance(b.Position);
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        const float t = from / (from - to);
        kept.push_back({Lerp(a.Position, b.Position, t), Lerp(a.Tint, b.Tint, t), Lerp(a.Uv, b.Uv, t)});
    }
}

void AddFan(Mesh& mesh, const Polygon& polygon) {
    const int first = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.insert(mesh.Vertices.end(), polygon.begin(), polygon.end());
    for (int i = first + 2; i < static_cast<int>(mesh.Vertices.size()); ++i) {
        mesh.Indices.insert(mesh.Indices.end(), {first, i - 1, i});
    }
}

/// The inside of a convex polygon whose corners run anticlockwise.
std::vector<HalfPlane> Inside(std::span<const Vec2> corners) {
    std::vector<HalfPlane> sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        // `Inward` is as long as the side, which is enough because Cut uses only the signs and
        // ratios of distances. A side of almost no length has no dependable direction and is left
        // out.
        if (along.Length() > 1e-2f) sides.push_back({corners[i], {-along.y, along.x}});
    }
    return sides;
}

}  // namespace

RoundedBox::RoundedBox(Rect box, float radius)
    : Box(box), Radius(std::max(0.0f, std::min({radius, box.width / 2, box.height / 2}))) {}

// For a box of 100 by 40 with radius 10, a point 60 to the right of the center has x = 20 and y =
// -10, so it lies 20 - 10 = 10 outside.
float RoundedBox::Distance(Vec2 point) const {
    const Vec2 fromCenter = point - Box.Center();
    const float x = std::abs(fromCenter.x) - Box.width / 2 + Radius,
                y = std::abs(fromCenter.y) - Box.height / 2 + Radius;
    return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - Radius;
}

std::vector<Vec2> RoundedBox::Outline(float offset, int segments) const {
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // Shrinking stops at half the shorter side; beyond that `reach` would turn negative and the
    // corners would change places.
    offset = std::max(offset, -std::min(Box.width, Box.height) / 2);
    const float radius = std::max(Radius + offset, 0.0f);
    const Vec2 reach = Box.Size() / 2 + Vec2{offset - radius, offset - radius};

    std::vector<Vec2> points;
    points.reserve(kCorners.size() * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = Box.Center() + reach * kCorners[corner];
        for (int i = 0; i <= segments; ++i) {
            const float angle = Radians(90) * static_cast<float>(corner * segments + i) / static_cast<float>(segments);
            points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
        }
    }
    return points;
}

int RoundedBox::SegmentsFor(float radiusInPixels) {
    return 1 + static_cast<int>(std::min(1.5f * std::sqrt(std::max(radiusInPixels, 0.0f)), 31.0f));
}

void AddQuad(Mesh& mesh, Rect rect, Color tint, Rect uv) {
    AddFan(mesh, {{rect.Min(), tint, {uv.x, uv.Max().y}},
                  {{rect.Max().x, rect.y}, tint, uv.Max()},
                  {rect.Max(), tint, {uv.Max().x, uv.y}},
                  {{rect.x, rect.Max().y}, tint, uv.Min()}});
}

void AddClipped(Mesh& out, const Mesh& mesh, std::span<const HalfPlane> region) {
    Polygon polygon, kept;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        polygon = {mesh.Vertices[mesh.Indices[i]], mesh.Vertices[mesh.Indices[i + 1]],
                   mesh.Vertices[mesh.Indices[i + 2]]};
        for (auto side = region.begin(); side != region.end() && !polygon.empty(); ++side) {
            Cut(polygon, *side, kept);
            polygon.swap(kept);
        }
        AddFan(out, polygon);
    }
}

Mesh ClipSmoothly(const Mesh& mesh, const RoundedBox& box) {
    const auto isInside = [&](const Vertex& vertex) { return box.Distance(vertex.Position) <= -0.5f; };
    if (std::ranges::all_of(mesh.Vertices, isInside)) return mesh;

    // The solid middle, then a rim one pixel wide in which the opacity runs out.
    const int segments = RoundedBox::SegmentsFor(box.Radius);
    const std::vector<Vec2> inner = box.Outline(-0.5f, segments), outer = box.Outline(0.5f, segments);
    Mesh clipped;
    AddClipped(clipped, mesh, Inside(inner));
    const std::size_t solid = clipped.Vertices.size();
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        const auto rim = Inside(std::array{inner[i], outer[i], outer[next], inner[next]});
        // Where two corners meet, as at the top of a circle, a piece has only two opposite sides
        // left, which enclose nothing.
        if (rim.size() > 2) AddClipped(clipped, mesh, rim);
    }
    // AddClipped only appends, so the vertices from `solid` on are the rim's. Their opacity is 1
    // at distance -0.5, a half on the edge and 0 at 0.5.
    for (Vertex& vertex : std::span(clipped.Vertices).subspan(solid)) {
        vertex.Tint.a *= Clamp01(0.5f - box.Distance(vertex.Position));
    }
    return clipped;
}

}  // namespace tavik
