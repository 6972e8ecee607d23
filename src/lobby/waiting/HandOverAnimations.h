#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class CanvasGroup;
class Graphic;
class LoadingScreenFlyingText;

/// Turns a waiting screen into a loading screen, has the game loaded part-way through, and slides off to reveal it.
class HandOverAnimations : public Component {
public:
    Ref<Node> RootRect;
    Ref<CanvasGroup> TopGroup;
    Ref<Node> Players1Rect, Players2Rect;
    Ref<CanvasGroup> HintsGroup;
    Ref<Node> LoadingRect;
    Ref<Graphic> Progressbar;
    Ref<LoadingScreenFlyingText> FlyingText;

    /// The height of the loading block, which waits below the screen.
    static constexpr float kLoadingHeight = 128;

    void ShowLoading(Callback<> onLoadScene, Callback<> onComplete);
    void HideScreen();

    void OnEnable() override;

private:
    Tween FillBar();

    Sequence _sequence;
    Callback<> _onLoadScene;
    Callback<> _onComplete;
};

using AutoRoomPrepareAnimations = HandOverAnimations;
using FreeRoomPrepareAnimations = HandOverAnimations;

}  // namespace tavik
