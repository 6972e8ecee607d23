#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Animator;
class Graphic;
class Label;

/// Phrases that fly by, one after another, while the player waits.
class LoadingScreenFlyingText : public Component {
public:
    Ref<tavik::Label> Label;
    int PhrasesCount = 6;

    void Run();
    void Stop();
    void ChangeText();

private:
    Sequence _animation;
};

/// Shows a random hint each time it is enabled.
class TipsAndAdviceLabel : public Component {
public:
    Ref<Label> AdviceLabel;
    int AdviceCount = 6;

    void UpdateLabel();

    void OnEnable() override { UpdateLabel(); }
};

/// Covers the screen, changes the scene beneath itself and fades away in the new one. Its animator, which has the
/// triggers "show" and "hide", calls the last three operations at their times.
class LoadingOverlay : public Component {
public:
    Ref<tavik::Animator> Animator;

    void LounchLoading();
    /// Whether an overlay of the current scene is covering it on the way to another.
    static bool IsLeavingTheScene();
    void LoadScene();
    void HideLoadingScreen();
    void OnHideLoadingScreenComplete();

private:
    virtual std::string_view Destination() const = 0;
};

/// The overlay into a game.
class LoadingScreenLogic : public LoadingOverlay {
public:
    Ref<Graphic> Slider;
    Ref<Label> SliderLabel;
    Ref<LoadingScreenFlyingText> FlyingText;
    /// From 0 to 100, written by the animation.
    float ProgressBarValue = 0;

    void RunFlyingText() { FlyingText->Run(); }
    void StopFlyingText() { FlyingText->Stop(); }

    void Update() override;

private:
    std::string_view Destination() const override;

    float _lastProgressBarValue = -100;
};

/// The overlay out of a game.
class LoadingScreenBlack : public LoadingOverlay {
public:
    std::string Scene = "game play";

private:
    std::string_view Destination() const override { return Scene; }
};

/// Overlays and the waiting screens' hand-over lie above everything in both scenes.
inline constexpr int kLoadingOrder = 100;

// Each overlay is built inactive, on a canvas of its own.
enum class LoadingLook { WithProgress, Brief };
LoadingScreenLogic& BuildLoadingScreen(Node& scene, LoadingLook look);
LoadingScreenBlack& BuildLoadingScreenBlack(Node& scene);

/// Each goes into a column.
LoadingScreenFlyingText& BuildFlyingText(Node& parent);
Node& BuildHint(Node& parent);

}  // namespace tavik
