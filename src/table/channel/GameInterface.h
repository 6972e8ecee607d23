#pragma once

#include <string>

#include "base/Object.h"
#include "rules/CardValue.h"

namespace tavik {

/// The game channel: every request and move leaves the table through it, and it hands every command that comes back to
/// the table's controller. What only some kinds of game can do is ignored by the others.
class GameInterface : public Object {
public:
    /// Binds the channel to a game and starts delivering its commands.
    virtual void Init(const std::string& gameId) = 0;
    virtual void Join() {}
    /// Stops delivering.
    virtual void Terminate() {}

    /// Asks for the next deal.
    virtual void GetDistribution() = 0;
    /// The table has finished showing the deal.
    virtual void SendDistributionDone() {}
    virtual void SendTrump(CardSuit trump) = 0;
    virtual void SendOrder(int order) = 0;
    /// Asks which cards the player may play.
    virtual void UpdateWaitFor() = 0;
    virtual void SendHit(const CardValue& cardValue) = 0;
    /// Asks for a full snapshot.
    virtual void UpdateGame() = 0;

    /// `receiver` is a seat, or 0 for the whole table.
    virtual void SendChatMessage(int /*receiver*/, const std::string& /*productId*/) {}
    virtual void SendVirtualGift(const std::string& /*receiverId*/, const std::string& /*productId*/, int /*count*/,
                                 bool /*isPrivate*/, bool /*isAnon*/) {}
    /// Asks for the final record of a finished game.
    virtual void UpdateGameDone() {}
    virtual void AdsBonus() {}
    /// The tutorial's popup has been closed.
    virtual void NextAction() {}
    /// Takes the seat back from the bot.
    virtual void RecoverControl() {}
    virtual void Leave() {}
    /// For debugging: ends the game with a ready-made result.
    virtual void FinishGame(const std::string& /*gameResults*/) {}
    virtual void UpdateIsChatAllowed(bool /*value*/) {}
    virtual void UpdateIsVirtualGiftsAllowed(bool /*value*/) {}
};

}  // namespace tavik
