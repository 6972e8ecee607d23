#pragma once

#include <string>
#include <string_view>

#include "core/Anchor.h"
#include "engine/Application.h"
#include "engine/Component.h"

namespace tavik {

struct ProductDescription;
struct UserItem;

/// The game in progress, as the screens and services around the table see it. `TavikGame` is one.
class LiveTable : public Component {
public:
    /// Null outside the game scene.
    static LiveTable* Instance() { return App().State<Ref<LiveTable>>().Get(); }

    virtual bool IsSinglePlayer() const = 0;
    /// The player has missed a turn, and a bot plays in the seat.
    virtual bool IsUserMissed() const = 0;
    /// The player holds the booster that shows unfinished subtotals on the score sheet.
    virtual bool Helper1Active() const = 0;
    virtual bool ScoreNamesEnabled() const = 0;
    /// The player's own Tavik card lies on the table and demands a suit.
    virtual bool IsTavikOptionSuitOrderedForMainPlayer() const = 0;

    /// Null for someone who is not at the table.
    virtual const UserItem* FindPlayerItem(std::string_view userId) const = 0;
    /// Where seat 1 to 4 is shown.
    virtual Anchor AnchorOf(int position) const = 0;

    /// `receiver` is a seat, or 0 for the whole table.
    virtual void SendChatMessage(const ProductDescription& product, int receiver) = 0;
    virtual void SendVirtualGift(const ProductDescription& gift, int receiver, int count, bool isPrivate,
                                 bool isAnon) = 0;
    virtual void SendVirtualGift(const ProductDescription& gift, const std::string& receiverId, int count,
                                 bool isPrivate, bool isAnon) = 0;
    virtual void UpdateIsChatAllowed(bool allowed) = 0;
    virtual void UpdateIsVirtualGiftsAllowed(bool allowed) = 0;

    virtual void ResortMainHand() = 0;
    virtual void RebulidMainHand() = 0;

    /// Asks for a full snapshot of the game.
    virtual void GetUpdateGame() = 0;
    /// Lets the tutorial go on.
    virtual void NextAction() = 0;
    virtual void GetAdsBonus() = 0;
    virtual void OneMoreGame() = 0;
    virtual void ExitToMainMenu() = 0;

protected:
    /// Makes this the `Instance`; false when there already is one.
    bool BecomeInstance() {
        if (!Instance()) App().State<Ref<LiveTable>>() = this;
        return Instance() == this;
    }
};

}  // namespace tavik
