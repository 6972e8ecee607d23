#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "platform/graphics/Picture.h"

namespace tavik {

/// Pixels for the renderer to keep as a texture. Once it has them on the graphics device it lets go of the copy in
/// memory, if it is told how to make them again for when the device loses them.
class TextureSource {
public:
    using Maker = std::function<Picture()>;

    explicit TextureSource(Picture pixels, Maker remake = {})
        : _size(pixels.Size()), _pixels(std::move(pixels)), _remake(std::move(remake)) {}

    Vec2 Size() const { return _size; }
    /// Made again if they have been let go of.
    const Picture& Pixels() const {
        if (_pixels.IsEmpty() && _remake) _pixels = _remake();
        return _pixels;
    }
    /// Whether the pixels are in memory now.
    bool HoldsPixels() const { return !_pixels.IsEmpty(); }
    void LetGo() const {
        if (_remake) _pixels = Picture();
    }

private:
    Vec2 _size;
    mutable Picture _pixels;
    Maker _remake;
};

struct Vertex {
    Vec2 Position;
    Color Tint;
    /// In the texture, as fractions from its top left corner.
    Vec2 Uv;
};

/// Triangles, three indices each.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
};

/// One frame, ready to be drawn in order. Positions are pixels from the top left corner.
struct DrawList {
    struct Batch {
        Mesh Triangles;
        /// Without one the triangles have their own colours. It must not change once it has been drawn.
        std::shared_ptr<const TextureSource> Texture;
        Rect Clip;
        /// Above 0: the texture is the frame so far, blurred by halving its size so many times.
        int BlurSteps = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Batch> Batches;
};

}  // namespace tavik
