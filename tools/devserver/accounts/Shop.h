#pragma once

#include "devserver/World.h"
#include "devserver/wire/Exchange.h"

namespace tavik::devserver {

/// Gives the player a product that is sold for money. False when there is no such product.
bool Grant(World& world, Account& player, std::string_view codename);

/// A gift as it is asked for, over HTTP or at a table.
struct GiftOrder {
    std::string Codename;
    int ReceiverId = 0;
    int Count = 0;
    bool Private = false;
    bool Anonymous = false;
};

/// Why something was not sold.
struct Refusal {
    std::string_view Reason;
    ErrorCode Code = ErrorCode::None;
};

/// Pays for the gift and puts it on the receiver's profile.
std::optional<Refusal> SendGift(World& world, Account& sender, const GiftOrder& order);

}  // namespace tavik::devserver
