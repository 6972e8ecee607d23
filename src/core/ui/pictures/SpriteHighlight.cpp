/*
 * Moves the opacity towards its goal each frame, while `SetActive` only sets the direction.
 */
#include "core/ui/pictures/SpriteHighlight.h"

#include "engine/Application.h"
#include "engine/draw/Graphic.h"

namespace tavik {

void SpriteHighlight::SetActive(bool active) {
    if (active) Sprite->SetEnabled(true);
    IsActive = active;
}

void SpriteHighlight::SetDefaultState() {
    Sprite->SetAlpha(0).SetEnabled(false);
    IsActive = false;
    _highlightAlpha = _lastHighlightAlpha = 0;
}

void SpriteHighlight::Update() {
    constexpr float kClearAlpha = 0.01f;
    const float step = Speed * App().Time().DeltaTime();
    _highlightAlpha = std::max(0.0f, std::min(_highlightAlpha + (IsActive ? step : -step), MaxAplha));
    // Writes the opacity only when it changed. The graphic is therefore disabled one frame after
    // it reached 0, once the value has stood still.
    if (std::exchange(_lastHighlightAlpha, _highlightAlpha) != _highlightAlpha) {
        Sprite->SetAlpha(_highlightAlpha);
    } else if (_highlightAlpha <= kClearAlpha && !IsActive) {
        Sprite->SetEnabled(false);
    }
}

}  // namespace tavik
