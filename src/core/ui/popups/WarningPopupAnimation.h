#pragma once

#include "core/ui/popups/PopupAnim.h"
#include "engine/motion/Tween.h"

namespace tavik {

class CanvasGroup;
class Graphic;

/// The warning style: the content grows from four fifths of its size as it fades in, over a dimmed backdrop.
class WarningPopupAnimation : public PopupAnim {
public:
    /// May be empty.
    Ref<Graphic> Blackout;
    Ref<Node> ContentRect;
    Ref<CanvasGroup> ContentGroup;

    WarningPopupAnimation() = default;

    void ShowImmediately() override;
    using PopupAnim::Show;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

protected:
    WarningPopupAnimation(float duration, float durationHide, float alpha)
        : _duration(duration), _durationHide(durationHide), _alpha(alpha) {}

    /// Shows the content, small and clear, and returns its way to full size.
    Tween Appear();
    Tween Disappear();
    void SetShown(bool shown);

    Sequence _sequence;

private:
    float _duration = 0.15f;
    float _durationHide = 0.1f;
    float _delayHide = 0;
    float _alpha = 0.5f;
};

/// The warning style, slower and over a lighter backdrop, for a popup that drives its animation itself.
class WarningPopupAnim final : public WarningPopupAnimation {
public:
    WarningPopupAnim() : WarningPopupAnimation(0.25f, 0.2f, 0.33f) {}
};

}  // namespace tavik
