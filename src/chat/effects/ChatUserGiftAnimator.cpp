/*
 * Animates a gift from one seat to another on a node built for that flight alone. Three timelines
 * run side by side from the same start: one scales the gift, one moves it, and one skews its
 * picture if the picture can be skewed. They share no clock but their durations, so a wait changed
 * in one has to be matched in the others. The node is destroyed when the joint timeline completes.
 */
#include "chat/effects/ChatUserGiftAnimator.h"

#include "core/ui/CurveTimeline.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

using ease::Bezier;

/// How far beside the receiver a gift waits. A way that is shorter than this across or along counts as straight.
constexpr float kStandOff = 66;

// Reaches 1.2 after about 0.27 s and holds it until 3.5 s. The final swell and shrink end at about
// 3.73 s, after Fly has landed the gift at about 3.3 s, so the gift vanishes on its receiver and
// not on the way.
Tween Pop(Node& gift) {
    return Chain(Wait(0.001f), Scale(gift, 1.4f, 0.133f).Ease(Bezier(0.226f, 0, 0.724f, 0.57f)),
                 Scale(gift, 1.2f, 0.133f).Ease(Bezier(0.287f, 0.55f, 0.328f, 1)), Wait(3.233f),
                 Scale(gift, 1.4f, 0.1f).Ease(Bezier(0.461f, 0, 0.455f, 0.47f)),
                 Scale(gift, 0, 0.133f).Ease(Bezier(0, 0, 1, 0.52f)));
}

/// The gift sways as it brakes beside the receiver, and again as it drops in. `heading` is 1 to the right, or -1.
Tween Wobble(Ref<SkewedImage> image, float heading) {
    const auto lean = [&](float degrees, float seconds, Easing easing) {
        // The inner lambdas copy `image`, because the tween calls them after Wobble has returned.
        return To([image] { return image->SkewX(); }, [image](float skew) { image->SetSkewX(skew); }, degrees * heading,
                  seconds)
            .Ease(std::move(easing));
    };
    const Easing swingBack = Bezier(0, 0, 0.232f, 1);
    // The first sway starts at 1.27 s, within Fly's last leg before the stop (1.2 to 1.4 s). The
    // second starts at about 3.17 s, just as Fly begins the drop.
    return Chain(Wait(1.2667f), lean(3.2f, 0.133f, Bezier(0.138f, 0.4f, 0.438f, 1)), lean(-2.4f, 0.1f, swingBack),
                 lean(1.2f, 0.0667f, Bezier(0, 0, 0.258f, 0.6f)), lean(0, 0.033f, Bezier(0.247f, 0.57f, 0.574f, 1)),
                 Wait(1.5667f), lean(-3.6f, 0.033f, Bezier(0.326f, 0.37f, 0.659f, 0.71f)),
                 lean(3.2f, 0.233f, Bezier(0.312f, 0.64f, 0.645f, 1)), lean(-2.4f, 0.1f, swingBack),
                 lean(0, 0.133f, swingBack));
}

/// Two points on the way, counted from the source, with the seconds to each; then the place beside the receiver.
struct Path {
    Vec2 first;
    float firstSeconds;
    Vec2 second;
    float secondSeconds;
    float standOff;
};

Path ChoosePath(Vec2 way, float heading) {
    const float across = way.x - kStandOff * heading;
    // Tested first, so a way that is short in both directions is treated as a vertical one. In all
    // three cases the two legs take 0.4333 s together, which keeps Wobble in step whichever path
    // is chosen.
    if (std::abs(way.x) < kStandOff) return {{135, 0.26f * way.y}, 0.2f, {190, 0.8f * way.y}, 0.2333f, kStandOff};
    if (std::abs(way.y) < kStandOff) return {{0.26f * across, 50}, 0.2f, {0.9f * across, 50}, 0.2333f, kStandOff};
    // For a way of (300, 200) to the right, `across` is 234: the points are (70.2, 140) and
    // (140.4, 192), and the gift then waits 66 short of the receiver.
    return {{0.3f * across, 0.7f * way.y}, 0.3666f, {0.6f * across, 0.96f * way.y}, 0.0667f, -kStandOff * heading};
}

Tween Fly(Node& gift, Vec3 source, Vec3 destination, float heading) {
    const Path path = ChoosePath((destination - source).XY(), heading);
    return Chain(Wait(0.766f),
                 Move(gift, source + WithZ(path.first), path.firstSeconds).Ease(Bezier(0.529f, 0, 0.754f, 0.55f)),
                 Move(gift, source + WithZ(path.second), path.secondSeconds).Ease(Bezier(0.324f, 0.35f, 0.653f, 0.69f)),
                 Move(gift, destination + Vec3{path.standOff, 0, 0}, 0.2f).Ease(Bezier(0.262f, 0.58f, 0.564f, 1)),
                 Wait(1.7667f), Move(gift, destination, 0.1333f).Ease(Bezier(0.539f, 0, 0.547f, 1)));
}

}  // namespace

void ChatUserGiftAnimator::LaunchMessage(const Sprite& sprite, Vec3 source, Vec3 destination) {
    if (!sprite) return;
    Node& gift = MessagePrefab(*RootTransform).SetPosition(source).SetLocalScale(0.01f);
    // Equal x counts as heading left.
    const float heading = source.x < destination.x ? 1 : -1;
    const Tween flight = Together(Pop(gift), Fly(gift, source, destination, heading));

    if (auto* fitter = gift.Get<SpriteNormalizer>()) {
        fitter->Normalize(sprite);
        // Any other kind of image gives null here, and the gift flies without swaying.
        if (auto* image = dynamic_cast<SkewedImage*>(fitter->Image.Get())) flight.Join(Wobble(image, heading));
    }
    Play(flight.OnComplete([gift = Ref(gift)] { gift->Destroy(); }));
}

}  // namespace tavik
