#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Image;

struct FlyCoinArgs {
    /// The layer that the coin flies in.
    Ref<Node> RootRect;
    Ref<Node> SourcePos;
    Ref<Node> DestinationPos;
    // The flight does not read these three, nor `UseSourceParent`.
    float Length = 180;
    float LengthRange = 60;
    float Width = 90;
    float TimeScale = 1.8f;
    float Scale = 0.6f;
    bool UseSourceParent = false;
    float Delay = 0;
};

/// The twitch of the balance's icon as a coin lands on it.
class EndChipAnim : public Component {
public:
    Ref<Node> MainContentRect;
    Ref<Node> ContentEndRect;
    Ref<tavik::Image> Image;

    void PlayTwitch(const Node& destination);
    void KillAnimations() { _sequence.Kill(); }

    void OnDisable() override;

private:
    Sequence _sequence;
};

/// One spinning chip on a curved way to the balance.
class FlyCoin : public Component {
public:
    Ref<tavik::Image> Image;
    /// Swings out sideways, within the one that follows the straight way.
    Ref<Node> ContentRect;
    Ref<Node> ContainerRect;
    Ref<tavik::EndChipAnim> EndChipAnim;

    void Launch(const FlyCoinArgs& args);
    bool IsPlaying() const { return _sequence.IsActive(); }
    void KillAnimations();

private:
    Tween Flight(const FlyCoinArgs& args);
    Routine SpinFrames();

    Sequence _sequence;
};

}  // namespace tavik
