#pragma once

#include "base/Callback.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurHelper;
class CanvasGroup;

/// The shape of an end-of-game band.
struct ResultBand {
    float Height, TitleY;
};

inline constexpr ResultBand kInterstitialBand{220, 34}, kPromoStartBand{400, 147.5f}, kPromoEndBand{464, 179.5f};

/// Brings an end-of-game band in, and widens it into the screen that follows. Of the hand-overs asked for while a
/// sequence runs, the last one starts when it ends.
class GameDonePrepareAnimations : public Component {
public:
    Ref<Node> Container;
    Ref<tavik::BlurHelper> BlurHelper;
    Ref<Node> ResultTitle;
    Ref<CanvasGroup> ContentGroup;
    Ref<Node> BlurRect, BlackoutRect;

    void Show();
    void ShowImmediately();
    void ToPodium(Callback<> showPodium);
    void ToPanel(ResultBand band, Callback<> showPanel);

private:
    Tween Restart();
    void WhenIdle(std::function<void()> handOver);
    /// The content fades, the band grows and the title rises.
    Tween Widen(ResultBand band, float fadeSeconds, float growSeconds);

    Sequence _sequence;
};

}  // namespace tavik
