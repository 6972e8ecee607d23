/*
 * Turns server replies about a player's goods and balances into typed records. List records read
 * the array under "data" and hand each element to the item's own constructor, while the balance is
 * read from the top of its reply. Records based on JsonRecord also keep the JSON, and a few
 * answers are taken from that copy instead of the fields.
 */
#include "records/Goods.h"

#include "base/Algorithms.h"
#include "base/Text.h"
#include "engine/Application.h"

namespace tavik {

using ParseHelper::DecodeDateTime;

UsersBooster::UsersBooster(const Json& node)
    : Id(node["id"].Text()),
      BoosterId(node["booster_id"].Text()),
      Size(node["size"].Int()),
      Active(node["active"].Int()),
      EndDate(DecodeDateTime(node["end_date"].Text(), kMinDateTime)) {}

UserSpecialOffer::UserSpecialOffer(const Json& node)
    : JsonRecord(node),
      Id(node["id"].Text()),
      Views(node["views"].Int()),
      ExpiredAt(DecodeDateTime(node["expired_at"].Text(), kMinDateTime)),
      Status(node["status"].Int()),
      Codename(node["codename"].Text()),
      ProductId(node["product_id"].Text()) {}

UserSpecialOffersList::UserSpecialOffersList(const Json& reply)
    : JsonRecord(reply), Items(reply["data"].List<UserSpecialOffer>()) {}

UserVirtualGift::UserVirtualGift(const Json& node)
    : Id(node["id"].Text()),
      UserId(node["user_id"].Text()),
      GiftId(node["gift_id"].Text()),
      SenderId(node["sender_id"].Text()),
      Count(node["count"].Int()),
      ExpiresOn(DecodeDateTime(node["expires_on"].Text())),
      InsertedAt(DecodeDateTime(node["inserted_at"].Text())),
      Private(node["private"].Bool()),
      Anon(node["anon"].Bool()) {}

UserVirtualGiftsDTO::UserVirtualGiftsDTO(const Json& reply)
    : JsonRecord(reply), UserGifts(reply["data"].List<UserVirtualGift>()) {
    // GetFirst relies on this order. The stable sort leaves gifts with the same InsertedAt in the
    // order the server sent them.
    std::ranges::stable_sort(UserGifts, std::greater(), &UserVirtualGift::InsertedAt);
}

std::vector<UserVirtualGift> UserVirtualGiftsDTO::GetFirst(int limit) const {
    // The clamp keeps the end iterator inside the list: with three gifts, a limit of 5 copies
    // three and a limit of -1 copies none.
    return {UserGifts.begin(), UserGifts.begin() + std::clamp(limit, 0, CountOf(UserGifts))};
}

void UserVirtualGiftsDTO::Remove(std::string_view id) {
    // An unknown id changes nothing. Erasing keeps the order of the rest, so no new sort is
    // needed; the kept JSON is not touched and still lists the gift.
    const auto gift = std::ranges::find(UserGifts, id, &UserVirtualGift::Id);
    if (gift != UserGifts.end()) UserGifts.erase(gift);
}

CurrencyDTO::CurrencyDTO(const Json& reply)
    : JsonRecord(reply),
      Amount(reply["amount"].Int()),
      Diff(reply["diff"].Int()),
      Refill(reply["refill"].Int()),
      Max(reply["max"].Int()),
      Seconds(reply["seconds"].Float()) {}

bool CurrencyDTO::IsComplete() const {
    // Asks the kept JSON, because Amount is a plain int and cannot tell a missing value from a
    // real zero.
    return ParseNumber<int>(_node["amount"].Text()).has_value();
}

// The base receives only the "data" part and is initialized before the fields, which is why they
// can read from _node. AdsRewardLast has three outcomes: the decoded date, the current local time
// when the object is there but its date cannot be decoded, and kMinDateTime when there is no
// object.
AdsRewardDTO::AdsRewardDTO(const Json& reply)
    : JsonRecord(reply["data"]),
      Coins(_node["coins"].Int()),
      Chips(_node["chips"].Int()),
      CoinsDiff(_node["coins_diff"].Int()),
      ChipsDiff(_node["chips_diff"].Int()),
      AdsRewardValueCoins(_node["ads_reward_value_coins"].Int()),
      AdsRewardValueChips(_node["ads_reward_value_chips"].Int()),
      AdsRewardRecharge(_node["ads_reward_recharge"].Int()),
      AdsRewardLast(_node.IsObject() ? DecodeDateTime(_node["ads_reward_last"].Text(), App().Time().LocalNow())
                                     : kMinDateTime),
      AdsRewardCounter(_node["ads_reward_counter"].Int()) {}

}  // namespace tavik
