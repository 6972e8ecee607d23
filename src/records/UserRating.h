#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/DTO.h"
#include "records/Goods.h"

namespace tavik {

enum class TLeague { newbie, bronze, silver, gold, platinum, diamond, master, tavik };

/// A league that this client does not know is named "newbie".
std::string_view NameOf(TLeague league);
std::optional<TLeague> LeagueNamed(std::string_view name);

enum class ProfileType { normal, premium, vip };

/// Where a player stands in a promotion or relegation series.
struct PromoParams : JsonRecord {
    bool PromoGame = false;
    int PromoSize = 0;
    /// Won or lost, oldest game first.
    std::vector<bool> PromoHistory;
    int PromoType = 0;
    int PromoWinCount = 0;
    int PromoLooseCount = 0;
    bool DeflationGame = false;
    int DeflationSize = 0;
    int DeflationSeries = 0;

    PromoParams() = default;
    explicit PromoParams(const Json& node);

    void AddLoose() { PromoHistory.push_back(false); }
};

struct UserAchievement {
    std::string AchievementId;
    std::string UserId;
    int Size;

    explicit UserAchievement(const Json& node);
};

struct UserAchievementCounter {
    std::string AchievementId;
    /// From 0 to 1.
    float Progress;

    explicit UserAchievementCounter(const Json& node);
};

/// What a seated player lets others send them.
struct ChatSettings {
    bool IsGamePhrasesAllowed = false;
    bool IsGameSmilesAllowed = false;
    bool IsVirtualGiftsAllowed = false;

    ChatSettings() = default;
    explicit ChatSettings(const Json& node);
};

/// A player's profile. The fields are copies taken when it is read; the accessors work on the JSON object itself, so
/// only what is changed through them survives `ToString`, the stored form.
class UserRating : public JsonRecord {
public:
    std::string Id;
    std::string Country;
    ProfileType PayedGroup = ProfileType::normal;
    bool BanUsername = false;
    bool BanAvatar = false;
    int Rating = 0;
    int RatingDiff = 0;
    int Place1 = 0, Place2 = 0, Place3 = 0, Place4 = 0;
    int GamesTotal = 0;
    TLeague League = TLeague::newbie;
    /// Ranks count from 1, divisions from 0.
    int TotalRank = 0;
    int Division = 0;
    int DivisionRank = 0;
    int DivisionMin = 0;
    int DivisionMax = 0;
    int AchievementsCounter = 0;
    bool Confirm = false;
    int ChangeUsernameCount = 0;
    bool AuthEmail = false, AuthIOSSub = false, AuthGPG = false, AuthGC = false;
    bool AuthVK = false, AuthOK = false, AuthFB = false, AuthApple = false;
    std::vector<UserAchievement> UserAchievements;
    std::vector<UserAchievementCounter> UserAchievementCounters;
    std::vector<UserVirtualGift> UserVirtualGifts;
    PromoParams PromoDTO;
    std::vector<UsersBooster> Boosters;

    UserRating() : JsonRecord(Json::Object()) {}
    /// From the profile object, or from a reply that holds it under "data".
    explicit UserRating(const Json& node);

    std::string Username() const { return _node["username"].Text(); }
    void SetUsername(std::string name) { _node.Set("username", std::move(name)); }
    std::string Avatar() const { return _node["avatar"].Text(); }
    void SetAvatar(std::string address) { _node.Set("avatar", std::move(address)); }
    std::string AvatarThumb() const { return _node["avatar_thumb"].Text(); }
    void SetAvatarThumb(std::string address) { _node.Set("avatar_thumb", std::move(address)); }
    int Coins() const { return _node["coins"].Int(); }
    void SetCoins(int coins) { _node.Set("coins", coins); }
    int Chips() const { return _node["chips"].Int(); }
    void SetChips(int chips) { _node.Set("chips", chips); }

    bool IsNotificationsAllowed() const;
    void SetNotificationsAllowed(bool allowed);
    bool IsGameChatAllowed() const;
    /// Phrases and smiles together.
    void SetGameChatAllowed(bool allowed);
    bool IsVirtualGiftsAllowed() const;
    void SetVirtualGiftsAllowed(bool allowed);

    const UserAchievement* FindUserAchievement(std::string_view id) const;
    const UserAchievementCounter* FindUserAchievementCounter(std::string_view id) const;

    std::string ToIndented() const { return _node.ToIndented(); }

private:
    void Parse();
};

}  // namespace tavik
