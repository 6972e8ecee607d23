#include "engine/draw/BlurImage.h"

#include "engine/draw/Meshes.h"
#include "engine/draw/Painter.h"

namespace tavik {

void BlurImage::Draw(Painter& painter) const {
    constexpr int kMostSteps = 8;
    if (_strength <= 0 || !painter.CanSee(painter.Area())) return;
    // A denser screen needs more halvings for the same look.
    const int extraSteps = static_cast<int>(std::lround(std::log2(painter.RestingScale())));
    Mesh mesh;
    AddQuad(mesh, painter.Area(), GetColor());
    painter.DrawBlur(std::move(mesh), std::clamp(_strength + extraSteps, 1, kMostSteps));
}

}  // namespace tavik
