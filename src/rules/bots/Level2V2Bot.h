#pragma once

#include "base/Random.h"
#include "rules/bots/BotBehaviour.h"

namespace tavik {

/// The easy bot: it bids its sure tricks, shaded by one, and plays by a fixed tree of rules.
class Level2V2Bot : public BotBehaviour {
public:
    Level2V2Bot() : BotBehaviour({0.5f, 0.75f}, {0.75f, 1.25f}) {}

    static int ChooseOrder(const BotArgs& args, Random& dice);
    /// Brings a bid into 0..`length` and off the forbidden number.
    static int FixOrder(int order, int length, int denied, Random& dice);
    static CardValue ChooseCard(const BotArgs& args, Random& dice);

private:
    void MakeOrder() override;
    void MakeHit() override;
};

}  // namespace tavik
