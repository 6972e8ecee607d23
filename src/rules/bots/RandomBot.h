/*
 * Plugs a bot into BotBehaviour by overriding its bid and card steps, with a Hit that can be
 * called directly.
 */
#pragma once

#include "rules/bots/BotBehaviour.h"

namespace tavik {

/// Makes any legal move.
class RandomBot : public BotBehaviour {
public:
    RandomBot() : BotBehaviour({0.8f, 1.2f}, {0.8f, 1.2f}) {}

    void Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback) override;

private:
    void MakeOrder() override;
    void MakeHit() override;
};

}  // namespace tavik
