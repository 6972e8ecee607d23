#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "records/DTO.h"

// What a player owns.
namespace tavik {

struct UsersBooster {
    std::string Id;
    /// Its id in the catalogue.
    std::string BoosterId;
    int Size;
    int Active;
    /// `kMinDateTime` when it has none.
    DateTime EndDate;

    explicit UsersBooster(const Json& node);
};

struct UserBoostersDTO {
    std::vector<UsersBooster> List;

    explicit UserBoostersDTO(const Json& reply) : List(reply["data"].List<UsersBooster>()) {}
};

struct UserSkin {
    std::string SkinId;

    explicit UserSkin(const Json& node) : SkinId(node["skin_id"].Text()) {}
};

struct UserSkinsDTO : JsonRecord {
    std::vector<UserSkin> List;

    UserSkinsDTO() = default;
    explicit UserSkinsDTO(const Json& reply) : JsonRecord(reply), List(reply["data"].List<UserSkin>()) {}
};

struct UserSpecialOffer : JsonRecord {
    std::string Id;
    /// How often it has been shown.
    int Views;
    DateTime ExpiredAt;
    int Status;
    std::string Codename;
    std::string ProductId;

    explicit UserSpecialOffer(const Json& node);
};

struct UserSpecialOffersList : JsonRecord {
    std::vector<UserSpecialOffer> Items;

    UserSpecialOffersList() : JsonRecord(Json::Object()) {}
    explicit UserSpecialOffersList(const Json& reply);

    const UserSpecialOffer* FirstOffer() const { return Items.empty() ? nullptr : &Items.front(); }
};

/// A gift that a player was sent.
struct UserVirtualGift {
    std::string Id;
    std::string UserId;
    /// Its id in the catalogue.
    std::string GiftId;
    /// "0" or empty when no sender is named.
    std::string SenderId;
    int Count;
    DateTime ExpiresOn;
    DateTime InsertedAt;
    bool Private;
    bool Anon;

    explicit UserVirtualGift(const Json& node);
};

struct UserVirtualGiftsDTO : JsonRecord {
    /// Newest first.
    std::vector<UserVirtualGift> UserGifts;

    explicit UserVirtualGiftsDTO(const Json& reply);

    std::vector<UserVirtualGift> GetFirst(int limit) const;
    void Remove(std::string_view id);
};

/// A balance of chips or coins, and its free refill.
struct CurrencyDTO : JsonRecord {
    int Amount;
    int Diff;
    int Refill;
    int Max;
    /// Until the next refill.
    float Seconds;

    explicit CurrencyDTO(const Json& reply);
    /// Whether the reply gives the amount at all: a reply without one is no balance of zero.
    bool IsComplete() const;
};

/// What a watched advertisement pays, and what the last one did.
struct AdsRewardDTO : JsonRecord {
    int Coins, Chips;
    int CoinsDiff, ChipsDiff;
    int AdsRewardValueCoins, AdsRewardValueChips;
    int AdsRewardRecharge;
    DateTime AdsRewardLast;
    int AdsRewardCounter;

    explicit AdsRewardDTO(const Json& reply);
};

struct GamesCount {
    int Count;

    explicit GamesCount(const Json& reply) : Count(reply["games_count"].Int()) {}
};

}  // namespace tavik
