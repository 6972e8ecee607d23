/*
 * Puts goods into accounts by codename and sells gifts for chips. Grant looks through products,
 * boosters and skins in that order and stops at the first match; a starter pack leads back into
 * Grant for its items. SendGift makes its checks, takes the chips and only then writes to the
 * receiver's profile.
 */
#include "devserver/accounts/Shop.h"

#include "devserver/content/Achievements.h"
#include "devserver/content/ChatGoods.h"
#include "devserver/content/Goods.h"

namespace tavik::devserver {
namespace {

constexpr int kMostGiftsAtOnce = 100;

void GrantProduct(World& world, Account& player, const Product& product) {
    player.Chips += product.Chips;
    // The higher group stays, so a smaller purchase later does not lower it: group 2 followed by a
    // product of group 1 remains 2.
    player.PaidGroup = std::max(player.PaidGroup, product.PaidGroup);
    if (product.Codename == kNameChange) player.NameChanges = 0;
    if (product.Codename == kStarterPack) {
        player.OfferEnd = world.Now();
        // The items go back through Grant, so the pack must not list itself, or the calls would
        // never end.
        for (const auto item : kStarterPackItems) Grant(world, player, item);
    }
}

}  // namespace

bool Grant(World& world, Account& player, std::string_view codename) {
    if (const Product* product = FindGood(kProducts, codename)) {
        GrantProduct(world, player, *product);
    } else if (const Booster* booster = FindGood(kBoosters, codename)) {
        player.Boosters.push_back({.Id = world.Players.NewItemId(), .BoosterId = booster->Id, .Uses = booster->Uses});
    } else if (const Skin* skin = FindGood(kSkins, codename)) {
        // A skin is owned once. Granting it again changes nothing and still counts as success.
        if (!Includes(player.Skins, skin->Id)) player.Skins.push_back(skin->Id);
    } else {
        return false;
    }
    return true;
}

std::optional<Refusal> SendGift(World& world, Account& sender, const GiftOrder& order) {
    const Gift* gift = FindGood(kGifts, order.Codename);
    Account* receiver = world.Players.Find(order.ReceiverId);
    if (world.Options.Maintenance) return Refusal{"maintenance", ErrorCode::Maintenance};
    if (!gift || order.Count < 1 || order.Count > kMostGiftsAtOnce) return Refusal{"no such gift"};
    if (!receiver || !receiver->AllowsGifts) return Refusal{"the receiver takes no gifts"};
    // Payment is the last check because nothing after it refuses; a check placed below would keep
    // the chips and send no gift.
    if (!sender.Pay(gift->PriceChips * order.Count)) return Refusal{"not enough chips", ErrorCode::NoChips};

    receiver->Gifts.push_back({
        .Id = world.Players.NewItemId(),
        .GiftId = gift->Id,
        .SenderId = sender.Id,
        .Count = order.Count,
        .Private = order.Private,
        .Anonymous = order.Anonymous,
        .Sent = world.Now(),
        .Expires = world.Now() + std::chrono::hours(Gift::kHoursShown),
    });
    sender.AddFeat(feat::kGiftsSent, order.Count);
    world.Players.MarkChanged();
    return std::nullopt;
}

}  // namespace tavik::devserver
