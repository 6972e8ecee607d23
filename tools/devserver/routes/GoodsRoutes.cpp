/*
 * Answers signed-in players about the things they own and buy: skins, gifts, boosters and the
 * special offer. Routes::SignedIn finds the account by its token and passes it by reference, and
 * the handlers change that account in place. Purchases end in a plain acknowledgement or a
 * refusal, so a client reads its new belongings through the separate list routes.
 */
#include "devserver/accounts/Profile.h"
#include "devserver/accounts/Shop.h"
#include "devserver/content/Achievements.h"
#include "devserver/content/Goods.h"
#include "devserver/game/Table.h"
#include "devserver/routes/Routes.h"

namespace tavik::devserver {
namespace {

Response OwnSkins(const Call&, Account& me) {
    return Response::Data(Wire::ArrayOf(me.Skins, [](int id) { return Wire::Object({{"skin_id", id}}); }));
}

Response BuySkin(const Call& call, Account& me) {
    const Skin* skin = FindGood(kSkins, call.Fields.Text("codename"));
    if (call.State.Options.Maintenance) return MaintenanceRefusal();
    // The null test has to come before the skin's id and price are read. Pay is the last test, so
    // an unknown skin or one already owned is refused before any payment is tried.
    if (!skin || Includes(me.Skins, skin->Id)) return Response::Refusal("that skin cannot be bought");
    if (!me.Pay(skin->PriceChips)) return Response::Refusal("not enough chips", ErrorCode::NoChips);
    me.Skins.push_back(skin->Id);
    return Response::Done();
}

Response BuyGift(const Call& call, Account& me) {
    const Form& fields = call.Fields;
    const GiftOrder order{fields.Text("product"), fields.Int("receiver_id"), fields.Int("count"),
                          fields.Flag("private"), fields.Flag("anon")};
    const auto refusal = SendGift(call.State, me, order);
    return refusal ? Response::Refusal(refusal->Reason, refusal->Code) : Response::Done();
}

Response BuyInSandbox(const Call& call, Account& me) {
    if (call.State.Options.Maintenance) return MaintenanceRefusal();
    return Grant(call.State, me, call.Fields.Text("product")) ? Response::Done() : Response::NotFound();
}

Response ReceivedGifts(const Call& call, Account& me) {
    // Without a "user_id" players see their own gifts. GiftList gets the viewer as well as the
    // owner, since the two may differ.
    Account* owner = call.Fields.Has("user_id") ? call.State.Players.Find(call.Fields.Int("user_id")) : &me;
    if (!owner) return Response::NotFound();
    owner->DropExpired(call.State.Now());
    return Response::Data(GiftList(*owner, me));
}

Response DeleteGift(const Call& call, Account& me) {
    const int id = call.Fields.Int("user_gift_id");
    for (Account& owner : call.State.Players.All()) {
        // A gift may be deleted by the player who received it or by the one who sent it. A sent
        // gift lies in the receiver's list, which is why every account may have to be searched. An
        // unknown id and a gift of other people both end in the same 404.
        const auto mayGo = [&](const ReceivedGift& gift) {
            return gift.Id == id && (&owner == &me || gift.SenderId == me.Id);
        };
        if (std::erase_if(owner.Gifts, mayGo) > 0) return Response::Done();
    }
    return Response::NotFound();
}

Response OwnBoosters(const Call&, Account& me) {
    return Response::Data(BoosterList(me));
}

/// Asking for the slot that a unit is in takes it out.
Response InstallBooster(const Call& call, Account& me) {
    const int slot = call.Fields.Int("slot");
    BoosterUnit* unit = FindBy(me.Boosters, &BoosterUnit::Id, call.Fields.Int("user_booster_id"));
    // The number of slots grows with the paid group: group 0 has slot 1 only, group 2 has slots 1
    // to 3.
    if (!unit || slot < 1 || slot > me.PaidGroup + 1) return Response::Refusal("no such booster or slot");
    if (Table::RatingGameOf(call.State, me)) return Response::Refusal("a game is running", ErrorCode::BoostersBlocked);

    // This must be read before the loop, which also clears the slot of the unit itself. A unit in
    // slot 2 that is asked into slot 2 is cleared by the loop and then stays out.
    const bool isTakenOut = unit->Slot == slot;
    for (BoosterUnit& other : me.Boosters) {
        // Clears whatever held the slot and any unit of the same booster, so a slot holds one unit
        // and a booster is never installed twice.
        if (other.Slot == slot || other.BoosterId == unit->BoosterId) other.Slot = 0;
    }
    if (!isTakenOut) unit->Slot = slot;
    const Booster& booster = *FindGood(kBoosters, unit->BoosterId);
    // The time of a timed booster starts to run when it is first installed. kMinDateTime marks a
    // unit that has not started, so moving it or putting it back later does not extend it.
    if (booster.IsTimed() && unit->End == kMinDateTime) unit->End = call.State.Now() + std::chrono::days(booster.Days);
    return OwnBoosters(call, me);
}

Response CurrentOffers(const Call& call, Account& me) {
    Wire offers = Wire::Array();
    // An account has at most one offer, so the account's id serves as the offer's id.
    // CountOfferView relies on this when it compares the id it is sent with the caller's own.
    if (call.State.Options.SpecialOffers && me.OfferEnd > call.State.Now()) {
        offers.Add(Wire::Object({
            {"id", me.Id},
            {"views", me.OfferViews},
            {"expired_at", me.OfferEnd},
            {"status", 0},
            {"codename", kStarterPack},
            {"product_id", FindGood(kProducts, kStarterPack)->Id},
        }));
    }
    return Response::Data(offers);
}

Response CountOfferView(const Call& call, Account& me) {
    if (call.Fields.Int("user_special_offer_id") != me.Id) return Response::NotFound();
    ++me.OfferViews;
    return Response::Done();
}

Response GamesCount(const Call&, Account& me) {
    return Wire::Object({{"games_count", me.Feat(feat::kGames)}});
}

}  // namespace

void AddGoodsRoutes(Routes& routes) {
    routes.SignedIn("GET /api/skins/user_skins", OwnSkins);
    routes.SignedIn("POST /api/purchase/internal_skin", BuySkin);
    routes.SignedIn("POST /api/purchase/internal_gift", BuyGift);
    routes.SignedIn("POST /api/sandbox/purchase", BuyInSandbox);
    routes.SignedIn("GET /api/virtual_gifts/user", ReceivedGifts);
    routes.SignedIn("POST /api/virtual_gifts/delete", DeleteGift);
    routes.SignedIn("GET /api/boosters/user_boosters", OwnBoosters);
    routes.SignedIn("POST /api/boosters/install_booster", InstallBooster);
    routes.SignedIn("POST /api/special_offers/current", CurrentOffers);
    routes.SignedIn("POST /api/special_offers/inc_views", CountOfferView);
    routes.SignedIn("GET /api/purchase/games", GamesCount);
}

}  // namespace tavik::devserver
