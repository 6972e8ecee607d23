/*
 * Asks for a new frame or layout only while the graphic is active and enabled.
 */
#include "engine/draw/Graphic.h"

#include "engine/Application.h"

namespace tavik {

void Graphic::Redraw() const {
    if (IsActiveAndEnabled()) App().Invalidate();
}

void Graphic::Relayout() const {
    if (IsActiveAndEnabled()) App().InvalidateLayout();
}

}  // namespace tavik
