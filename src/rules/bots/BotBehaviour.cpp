/*
 * Puts a pause between a request for a move and its answer. Order, Hit and PickTrump store the
 * request and let Invoke start the matching Make method after a drawn delay; for bids and cards
 * the derived bot decides there and hands the result to AnswerOrder or AnswerHit. There is one set
 * of fields for the request, so a new one replaces what the last left behind.
 */
#include "rules/bots/BotBehaviour.h"

#include "engine/Application.h"
#include "rules/bots/BotCards.h"

namespace tavik {

float BotBehaviour::Pause::Draw() const {
    return App().Dice().Range(Least, Most);
}

void BotBehaviour::Order(const GameCommandDTO& waitFor, BotArgs args, OrderCallback orderCallback) {
    _waitFor = waitFor;
    _args = std::move(args);
    _orderCallback = std::move(orderCallback);
    Invoke(&BotBehaviour::MakeOrder, _movePause.Draw());
}

void BotBehaviour::Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback) {
    _waitFor = waitFor;
    _args = std::move(args);
    _hitCallback = std::move(hitCallback);
    Invoke(&BotBehaviour::MakeHit, _movePause.Draw());
}

void BotBehaviour::PickTrump(BotArgs args, PickTrumpCallback callback) {
    // The answer carries no seat, so `_waitFor` keeps its old value here.
    _args = std::move(args);
    _pickTrumpCallback = std::move(callback);
    Invoke(&BotBehaviour::MakePickTrump, _trumpPause.Draw());
}

// An answer may lead straight to the next request, so each is made with copies of the callback and the card.

void BotBehaviour::MakePickTrump() {
    const PickTrumpCallback answer = _pickTrumpCallback;
    answer(bot::RandomSuit(App().Dice(), CardSuit::suit_T));
}

void BotBehaviour::AnswerOrder(int order) const {
    const OrderCallback answer = _orderCallback;
    answer(_waitFor.WaitFor, order);
}

void BotBehaviour::AnswerHit(const CardValue& card) const {
    const HitCallback answer = _hitCallback;
    answer(_waitFor.WaitFor, card.Clone());
}

}  // namespace tavik
