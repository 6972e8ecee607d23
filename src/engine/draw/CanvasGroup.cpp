/*
 * Changes a group's opacity, invalidating the application only while active and enabled.
 */
#include "engine/draw/CanvasGroup.h"

#include "engine/Application.h"

namespace tavik {

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(_alpha, alpha) != alpha && IsActiveAndEnabled()) App().Invalidate();
    return *this;
}

}  // namespace tavik
