#include "engine/draw/Graphic.h"

#include "engine/Application.h"

namespace tavik {

Graphic& Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color && IsActiveAndEnabled()) App().Invalidate();
    return *this;
}

}  // namespace tavik
