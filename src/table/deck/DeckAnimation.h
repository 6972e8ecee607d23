#pragma once

#include <functional>
#include <string_view>

#include "base/Geometry.h"
#include "core/Anchor.h"
#include "core/ui/AnimationKiller.h"

namespace tavik {

/// Moves the deck as a whole: to the dealer, through the middle for the trump, to its place on the table, and away.
class DeckAnimation : public AnimationKiller {
public:
    /// Called from a timeline of the deck, and so never after the deck is gone.
    using Action = std::function<void()>;

    Ref<Node> TablePosition;

    void PlayDistributionStart(Anchor dealerAnchor, Action onComplete);
    void LocateToDistributionPos(Anchor dealerAnchor);
    void PlayDistributionSetTrump(Action callbackCardSetTrump, Action callbackOnComplete);
    void PlayHide();

    // The draw for the first dealer.
    void DistributionOnAceStart(Anchor dealerAnchor, Action onComplete);
    void DistributionOnAceEnd(Anchor dealerAnchor, Action onComplete);

    static void PlaySound(std::string_view clipName);

private:
    Tween NewTimeline();
    /// Stops the deck and puts it somewhere at once.
    void Locate(Vec3 position, float angle, float scale);
};

}  // namespace tavik
