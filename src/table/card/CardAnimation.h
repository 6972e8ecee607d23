#pragma once

#include <optional>
#include <string_view>

#include "base/Geometry.h"
#include "core/Anchor.h"
#include "core/ui/AnimationKiller.h"
#include "engine/draw/CardMesh.h"
#include "rules/CardValue.h"

namespace tavik {

class Card;
class SpriteHighlight;

/// The names that `CardAnimation::PlayAnimation` knows.
namespace card_animation {
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kRebuildHand = "rebuild hand";
inline constexpr std::string_view kDistribution = "distribution";
inline constexpr std::string_view kDropOnAceFirst = "card drop on ace first";
inline constexpr std::string_view kDropOnAce = "card drop on ace";
inline constexpr std::string_view kSetTrump = "set trump";
inline constexpr std::string_view kHitMainPlayer = "hit card main player";
inline constexpr std::string_view kHitOtherPlayer = "hit card other player";
}  // namespace card_animation

/// How far a card may land from its mark, in units and in degrees.
inline constexpr float kLandingShift = 5;
inline constexpr float kLandingTwist = 4;

/// Where and which way a card bends; how far is up to the animation.
struct Curl {
    Vec2 Pivot;
    float AxisAngle = 45;
    std::optional<MeshBend::Limits> Limits;
};

/// The curl of a card that is being played, by hand or in flight.
inline constexpr Curl kPlayCurl{.Pivot = {-0.4f, 0.78f}, .AxisAngle = -45};

/// A random number from `-limit` to `limit`.
float Scatter(float limit);

/// Plays a card's movements, one at a time, and switches its bodies and shadows.
class CardAnimation : public AnimationKiller {
public:
    enum class MeshState { OneSided, DoubleSided };
    using CardAnimationComplete = tavik::Callback<tavik::Card&>;

    /// Each animation reads only the fields it needs.
    struct CardAnimationParams {
        /// The number of a dealt card in its deal.
        int Index = 0;
        std::string_view AnimationName;
        Vec3 DestinationPosition;
        bool IsLocal = false;
        Vec3 DestinationRotation;
        float DestinationScale = 0;
        float Duration = 0;
        float Delay = 0;
        bool IsTavik = false;
        Anchor StartAnchor = Anchor::Bot;
        tavik::TavikOption TavikOption = tavik::TavikOption::Play;
        Anchor EndAnchor = Anchor::Bot;
        tavik::Callback<> OnComplete;
        CardAnimationComplete Callback;
    };

    Ref<tavik::Card> Card;
    Ref<Node> OneSidedBody;
    Ref<Node> DoubleSidedBody;
    /// The shadow that a card in flight casts on the table.
    Ref<Node> ShadowProjector;
    Ref<MeshBend> Bend;
    /// The shadows of a card in the own hand, in another hand and on the table.
    Ref<SpriteHighlight> ShadowLeft, ShadowOther, ShadowOnTable;

    /// An unknown name does nothing.
    void PlayAnimation(const CardAnimationParams& animationParams);

    MeshState CurrentMeshState() const { return _currentMeshState; }
    void SetCurrentMeshState(MeshState state);
    /// Also opens the card.
    void ChangeMeshStateToDoubleSided();

    void ShowShadowLeft() { ShowOnly(ShadowLeft.Get()); }
    void ShowShadowOther() { ShowOnly(ShadowOther.Get()); }
    void ShowShadowOnTable();
    void ShowShadowOnTablePutUnder();
    void HideShadow() { ShowOnly(nullptr); }
    void EnableProjectorShadow();
    void DisableProjectorShadow();
    /// Flat, with the neutral pivot and axis.
    void DisableBend();
    void EnableBend() { Bend->SetEnabled(true); }
    /// Enables the bend and shapes it, leaving its angle as it is.
    void SetCurl(const Curl& curl);
    static void PlaySound(std::string_view clipName);

    /// At rest on the one-sided body, flat and without a shadow.
    void SetDefaultState();

private:
    void PlayMove(const CardAnimationParams& params);
    /// Back into its place in a hand: the position in the hand's row, upright and at the hand's scale.
    void PlayRebuildHand(const CardAnimationParams& params);
    void PlayDistribution(const CardAnimationParams& params);
    void PlayDropOnAceFirst(const CardAnimationParams& params);
    void PlayDropOnAce(const CardAnimationParams& params);
    void PlaySetTrump();
    void PlayHitMain(const CardAnimationParams& params);
    void PlayHitMainPutUnder(const CardAnimationParams& params);
    void PlayHitOther(const CardAnimationParams& params);
    void PlayHitOtherPutUnder(const CardAnimationParams& params);

    /// A registered timeline whose steps ease smoothly unless they say otherwise.
    Tween NewTimeline();
    /// The same, in place of whatever the card was playing.
    Tween ReplaceTimeline();
    /// An instant step that calls one of the switches above.
    Tween Do(void (CardAnimation::*action)());
    Tween BendTo(float angle, float seconds);

    void ShowOnly(const SpriteHighlight* shadow);
    void ShowTableShadow(float localDepth);

    MeshState _currentMeshState = MeshState::OneSided;
};

}  // namespace tavik
