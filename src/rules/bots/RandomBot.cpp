/*
 * Answers each request with a random pick from the bids or cards that it offers, so both lists
 * must hold something. A Tavik card gets a random option too, from the pair that fits an empty or
 * a started table.
 */
#include "rules/bots/RandomBot.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "rules/bots/BotCards.h"

namespace tavik {

void RandomBot::Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback) {
    log::Info("RandomBot Hit");
    BotBehaviour::Hit(waitFor, std::move(args), std::move(hitCallback));
}

void RandomBot::MakeOrder() {
    AnswerOrder(App().Dice().Pick(_waitFor.OrdersAvailable));
}

void RandomBot::MakeHit() {
    Random& dice = App().Dice();
    CardValue card = dice.Pick(_waitFor.TricksAvailable);
    if (card.IsTavik()) {
        const bool takes = dice.Below(2) == 0;
        if (_waitFor.Table.empty()) {
            card.SetOption(takes ? TavikOption::TakeMax : TavikOption::Take, bot::RandomSuit(dice));
        } else {
            card.SetOption(takes ? TavikOption::Play : TavikOption::PutUnder);
        }
    }
    log::Info("RandomBot MakeHit");
    AnswerHit(card);
}

}  // namespace tavik
