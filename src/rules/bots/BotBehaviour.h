#pragma once

#include "engine/Component.h"
#include "rules/GameCommandDTO.h"
#include "rules/bots/BotArgs.h"

namespace tavik {

/// A computer player. Asked for a move, it answers once, later, through the callback, as a remote player would.
class BotBehaviour : public Component {
public:
    /// The seat and its bid.
    using OrderCallback = Callback<int, int>;
    /// The seat and its card, with the option of a Tavik card set.
    using HitCallback = Callback<int, const CardValue&>;
    using PickTrumpCallback = Callback<CardSuit>;

    virtual void Order(const GameCommandDTO& waitFor, BotArgs args, OrderCallback orderCallback);
    virtual void Hit(const GameCommandDTO& waitFor, BotArgs args, HitCallback hitCallback);
    virtual void PickTrump(BotArgs args, PickTrumpCallback callback);

protected:
    /// How long a bot seems to think: between these two, in seconds.
    struct Pause {
        float Least, Most;
        float Draw() const;
    };

    BotBehaviour(Pause move, Pause trump) : _movePause(move), _trumpPause(trump) {}

    /// These run when the pause is over.
    virtual void MakeOrder() = 0;
    virtual void MakeHit() = 0;
    /// Any suit or no trumps, whatever the hand.
    void MakePickTrump();

    void AnswerOrder(int order) const;
    void AnswerHit(const CardValue& card) const;

    GameCommandDTO _waitFor;
    BotArgs _args;

private:
    PickTrumpCallback _pickTrumpCallback;
    OrderCallback _orderCallback;
    HitCallback _hitCallback;
    Pause _movePause;
    Pause _trumpPause;
};

}  // namespace tavik
