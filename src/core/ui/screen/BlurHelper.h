#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurImage;
class Graphic;

/// The backdrop behind popups and panels: the scene out of focus at the top quality, plain darkness below it.
/// Animations move its three inputs, and it follows them once a frame.
class BlurHelper : public Component {
public:
    float IterationValue = 0;
    float IterationMax = 4.05f;
    /// Moved with the other two, but has no effect.
    float SizeValue = 0;
    float BlackoutValue = 0;
    float BlurAlphaMultiplier = 1;
    Ref<BlurImage> BlurGO;
    /// May be empty.
    Ref<Graphic> BlackoutImage;

    /// Sets the inputs to those of an open panel, or to 0.
    void SetBlurred(bool blurred);
    /// The same, over time.
    Tween Blur(bool blurred, float seconds);
    void EnableBlur() { SetBackdropActive(true); }
    void DisableBlur() { SetBackdropActive(false); }

    void Start() override;
    void LateUpdate() override;

private:
    void OnQualityChanged(int level);
    Graphic* Backdrop() const;
    void SetBackdropActive(bool active) const;

    std::optional<float> _lastIterationValue;
    std::optional<float> _lastBlackoutValue;
    bool _blurEnabled = true;
};

/// A backdrop that fills `parent`, clear until its inputs are moved. Its node must stay active to follow them.
BlurHelper& BuildBlurBackdrop(Node& parent);

}  // namespace tavik
