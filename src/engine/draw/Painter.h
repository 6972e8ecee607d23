#pragma once

#include <memory>

#include "engine/draw/DrawOrder.h"
#include "platform/graphics/DrawList.h"

namespace tavik {

class Graphic;

/// What a graphic draws with. It takes meshes in the node's own space and applies the fill, the node's placement, the
/// groups' opacity and the masks.
class Painter {
public:
    /// Everything that shows of a subtree, on a picture of the screen that is `pixels` large.
    static DrawList PaintFrame(Node& root, Vec2 pixels);

    const Rect& Area() const { return _area; }
    /// Pixels to one of the node's units.
    float PixelScale() const { return _pixelScale; }
    /// The same if nothing between the node and its canvas were scaled.
    float RestingScale() const { return _placed.CanvasScale * _pixelsPerWorldUnit; }
    /// Whether anything of a rectangle of the node's space is within the masks and the screen.
    bool CanSee(Rect rect) const;

    void Draw(Mesh mesh, std::shared_ptr<const TextureSource> texture = {});
    /// Moves the mesh by less than a pixel so that its first vertex lies on the pixel grid, if the node is upright and
    /// at its resting size. A texture made for that size is then as sharp as it can be.
    void DrawSnapped(Mesh mesh, std::shared_ptr<const TextureSource> texture);
    /// Fills the mesh with a blurred copy of what has been drawn so far.
    void DrawBlur(Mesh mesh, int steps);
    /// For a mesh that is not flat, and so was put into world space by its graphic.
    void DrawInWorld(Mesh mesh, std::shared_ptr<const TextureSource> texture);

private:
    Painter(DrawList& list, float pixelsPerWorldUnit, const PlacedNode& placed, const Graphic& graphic);

    Vec2 WorldToPixels(Vec2 point) const;
    Rect WorldToPixels(Rect rect) const;
    Vec2 ToPixels(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }
    Mesh ToPixels(Mesh mesh) const;
    void Submit(Mesh mesh, std::shared_ptr<const TextureSource> texture, int blurSteps = 0);

    DrawList& _list;
    float _pixelsPerWorldUnit;
    const PlacedNode& _placed;
    const Graphic& _graphic;
    Rect _area;
    Rect _clip;
    Vec2 _origin, _right, _up;  // the node's plane, in pixels
    float _pixelScale;
};

}  // namespace tavik
