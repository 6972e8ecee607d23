#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace tavik {

class Picture;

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
        std::shared_ptr<const Picture> Texture;
        Rect Clip;
        /// Above 0: the texture is the frame so far, blurred by halving its size so many times.
        int BlurSteps = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Batch> Batches;
};

}  // namespace tavik
