/*
 * Draws a node's rectangle as a sheet with two sides that can tilt, turn over and curl.
 * `CardMesh::Draw` puts the area, the transform and any bend in force into a `Sheet`, and
 * `ShapeSide` samples it on a grid, projecting and shading each point and keeping the triangles
 * that show the wanted side. Greater z is farther from the viewer throughout.
 */
#include "engine/draw/CardMesh.h"

#include <array>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Painter.h"

namespace tavik {
namespace {

constexpr int kBentCells = 14;
constexpr float kLeastAngle = 0.1f;
/// How much darker the sheet is where it is seen edge-on.
constexpr float kEdgeOnShade = 0.45f;
/// In lengths of the sheet.
constexpr float kEyeDistance = 2.5f;

/// The sheet as it lies in the world.
struct Sheet {
    Rect area;
    const Transform& toWorld;
    const MeshBend* bend;

    Vec3 At(Vec2 point) const { return toWorld.Point(bend ? bend->Apply(point, area.height) : WithZ(point)); }
    bool LiesFlat() const { return !bend && std::abs(toWorld.right.z) + std::abs(toWorld.up.z) < 1e-3f; }

    /// The camera has no perspective, so the sheet brings its own: what is nearer than its middle looks larger.
    Vec2 Project(Vec3 world) const {
        const Vec3 offset = world - toWorld.origin;
        // The eye's distance grows with the sheet, so cards of different sizes foreshorten alike.
        // With height 2 and scale 1 it is 5: a point 1 nearer than the middle is spread by 5 / 4,
        // one 1 farther by 5 / 6. At no height the points stay unscaled.
        const float eye = kEyeDistance * area.height * toWorld.up.Length();
        return toWorld.origin.XY() + offset.XY() * (eye > 0 ? eye / (eye + offset.z) : 1);
    }

    // Takes the slope from two neighbours one unit away, so it follows the bend too. Runs from 1
    // head-on to 0.55 edge-on, alike for both sides.
    float LightAt(Vec2 point) const {
        const Vec3 here = At(point);
        const Vec3 normal = Cross(At(point + Vec2{1, 0}) - here, At(point + Vec2{0, 1}) - here);
        return normal.Length() > 0 ? 1 - kEdgeOnShade * (1 - std::abs(normal.z) / normal.Length()) : 1;
    }
};

/// What the viewer sees of one side.
struct Side {
    Mesh mesh;
    std::shared_ptr<const TextureSource> texture;
    float meanDepth = 0;
};

Side ShapeSide(const Sheet& sheet, const Sprite::Raster& raster, Color tint, bool isFace) {
    const int cells = sheet.LiesFlat() ? 1 : kBentCells;
    const Rect padded = raster.Around(sheet.area);
    Side side{.texture = raster.Texture};
    std::vector<float> depths;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 share = Vec2{static_cast<float>(column), static_cast<float>(row)} / static_cast<float>(cells);
            const Vec2 point = padded.Min() + padded.Size() * share;
            const Vec3 world = sheet.At(point);
            // The face is mirrored across because it is seen from behind the grid. Light dims the
            // colour but leaves the opacity.
            side.mesh.Vertices.push_back({sheet.Project(world),
                                          (tint * sheet.LightAt(point)).WithAlpha(tint.a),
                                          {isFace ? 1 - share.x : share.x, 1 - share.y}});
            depths.push_back(world.z);
        }
    }

    const auto addIfSeen = [&](int a, int b, int c) {
        const auto at = [&](int index) { return WithZ(side.mesh.Vertices[index].Position); };
        // Unturned, the triangles run anticlockwise and show the back; turned over, they run
        // clockwise and show the face. Testing each one after projection lets a curled sheet show
        // parts of both.
        if ((Cross(at(b) - at(a), at(c) - at(a)).z < 0) != isFace) return;
        side.mesh.Indices.insert(side.mesh.Indices.end(), {a, b, c});
        // A running mean of the kept triangles' first corners: depths 2 and 4 give 2, then 2 + (4
        // - 2) * 3 / 6 = 3.
        side.meanDepth += (depths[a] - side.meanDepth) * 3 / static_cast<float>(side.mesh.Indices.size());
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int corner = row * (cells + 1) + column, above = corner + cells + 1;
            addIfSeen(corner, corner + 1, above + 1);
            addIfSeen(corner, above + 1, above);
        }
    }
    return side;
}

}  // namespace

Vec3 MeshBend::Apply(Vec2 point, float cardLength) const {
    // The radius below divides by the angle, so it would grow without bound as the angle nears 0.
    if (std::abs(_angle) < kLeastAngle) return WithZ(point);
    const Vec2 axis{std::cos(Radians(_axisRotation.z)), std::sin(Radians(_axisRotation.z))};
    const float along = Dot(WithZ(point - _pivot.XY()), WithZ(axis));
    // Only the stretch within the limits follows the arc; what is left over runs on straight along
    // the tangent at its end.
    const float curved = _limits ? std::max(_limits->From, std::min(along, _limits->To)) : along;
    const float straight = along - curved;

    // A length of 100 bent by 90 degrees has a radius of 63.7: a point 50 from the pivot turns by
    // 45 degrees, and lands 45 along the axis and 18.6 up in z.
    const float radius = cardLength / Radians(_angle);
    const float sine = std::sin(curved / radius), cosine = std::cos(curved / radius);
    return WithZ(point + axis * (radius * sine + straight * cosine - along), radius * (1 - cosine) + straight * sine);
}

void MeshBend::Redraw() const {
    if (IsActiveAndEnabled()) App().Invalidate();
}

void CardMesh::Draw(Painter& painter) const {
    const auto* bend = Owner().Get<MeshBend>();
    if (bend && (!bend->IsEnabled() || std::abs(bend->Angle()) < kLeastAngle)) bend = nullptr;
    const Sheet sheet{painter.Area(), Owner().ToWorld(), bend};
    // A bent sheet can reach outside its flat area, so that area cannot rule it out.
    if (sheet.area.IsEmpty() || (!bend && !painter.CanSee(sheet.area))) return;

    const bool facesViewer = Cross(sheet.toWorld.right, sheet.toWorld.up).z < 0;
    const auto shape = [&](const Sprite& sprite, float brightness, bool isFace) {
        // Unbent, only one side can show, so the other is not even rasterized.
        if (!sprite || (!bend && isFace != facesViewer)) return Side{};
        const float resting = painter.RestingScale();
        return ShapeSide(sheet, sprite.Rasterize(sheet.area.Size() * resting, painter.PixelScale() / resting),
                         (GetColor() * brightness).WithAlpha(Alpha()), isFace);
    };
    std::array sides{shape(_back, 1, false), shape(_face, _faceBrightness, true)};
    // The farther side goes first, so that the nearer one covers it.
    if (sides[0].meanDepth < sides[1].meanDepth) std::swap(sides[0], sides[1]);
    for (Side& side : sides) painter.DrawInWorld(std::move(side.mesh), side.texture);
}

}  // namespace tavik
