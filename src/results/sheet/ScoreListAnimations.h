#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurHelper;
class CanvasGroup;

/// Slides the score panel over the blurred table, or over the podium together with the button that switches between
/// the two. Its units are those of a screen 640 high.
class ScoreListAnimations : public Component {
public:
    Ref<tavik::BlurHelper> BlurHelper;
    /// The panel, and its inner area, which leaves room for the switch.
    Ref<Node> Container, Container2;
    Ref<Node> BackToPodiumButton;
    Ref<CanvasGroup> BackToPodiumButtonGroup;
    Ref<Node> GameLock;
    Ref<Node> ButtonClose;
    Ref<Node> BackgroundForPodium;
    /// The switch says what pressing it brings.
    Ref<Node> ShowResultsLabel, ShowScoreLabel;

    void Show();
    void Hide();
    void HideImmediately();
    void ShowForPodium();
    void HideForPodium();
    void ShowBackBottomButton(float delay);

private:
    Tween Restart();
    void PutSwitchAtBottom();
    void SetCaption(bool sheetInFront);

    Sequence _sequence;
};

}  // namespace tavik
