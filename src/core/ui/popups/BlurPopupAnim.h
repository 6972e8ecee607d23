#pragma once

#include <string>

#include "core/ui/popups/WarningPopupAnimation.h"

namespace tavik {

class BlurHelper;

/// Shows a container at once while the scene behind it goes out of focus.
class BlurPopupAnim2 : public PopupAnim {
public:
    Ref<Node> Container;
    Ref<tavik::BlurHelper> BlurHelper;
    std::string OpenClip = "popup click";
    std::string CloseClip;

    void ShowImmediately() override;
    using PopupAnim::Show;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

protected:
    Sequence _sequence;
};

/// The same, with the container dropping in from above.
class BlurPopupAnim : public BlurPopupAnim2 {
public:
    using BlurPopupAnim2::Show;
    void Show() override;
};

/// The warning style over a scene that goes out of focus at once. It has no use for `Blackout`.
class BlurWarningPopupAnim : public WarningPopupAnimation {
public:
    Ref<tavik::BlurHelper> BlurHelper;

    using WarningPopupAnimation::Show;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;
};

}  // namespace tavik
