#pragma once

#include <span>

#include "platform/graphics/DrawList.h"

// Making and cutting meshes.
namespace tavik {

/// One side of a straight line: the points whose `Distance` is not negative.
struct HalfPlane {
    Vec2 Through;
    Vec2 Inward;

    float Distance(Vec2 point) const { return (point.x - Through.x) * Inward.x + (point.y - Through.y) * Inward.y; }
};

/// A rectangle with round corners.
struct RoundedBox {
    RoundedBox(Rect box, float radius);

    Rect Box;
    float Radius;

    /// How far outside its edge a point lies; negative inside.
    float Distance(Vec2 point) const;
    /// The edge moved outwards by `offset`, anticlockwise, with `segments` pieces to a corner.
    std::vector<Vec2> Outline(float offset, int segments) const;
    /// Enough for a corner of so many pixels to look round.
    static int SegmentsFor(float radiusInPixels);
};

/// `uv` has y down, so its top edge lands on the rectangle's upper one.
void AddQuad(Mesh& mesh, Rect rect, Color tint, Rect uv = {0, 0, 1, 1});
/// Adds to `out` what lies of `mesh` within all of the half-planes.
void AddClipped(Mesh& out, const Mesh& mesh, std::span<const HalfPlane> region);
/// Cuts a mesh in pixels to a rounded box, with a smooth edge.
Mesh ClipSmoothly(const Mesh& mesh, const RoundedBox& box);

}  // namespace tavik
