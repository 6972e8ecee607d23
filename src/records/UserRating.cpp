/*
 * Reads a player's profile, with its promotion series, achievements, boosters and gifts, from a
 * JSON object. The constructor picks the object and Parse copies its values into the fields.
 * Settings such as notifications and chat have no field: their accessors read and write the kept
 * JSON directly, so a change is seen by the next read and by the stored form.
 */
#include "records/UserRating.h"

#include "base/Algorithms.h"
#include "base/EnumNames.h"
#include "base/Geometry.h"

namespace tavik {
namespace {

// The order must follow TLeague, because names and enumerators are matched by position.
constexpr std::string_view kLeagues[] = {"newbie",   "bronze",  "silver", "gold",
                                         "platinum", "diamond", "master", "tavik"};

}  // namespace

std::string_view NameOf(TLeague league) {
    return NameIn(kLeagues, league);
}

std::optional<TLeague> LeagueNamed(std::string_view name) {
    return MemberNamed<TLeague>(kLeagues, name);
}

PromoParams::PromoParams(const Json& node)
    : JsonRecord(node),
      PromoGame(node["promo_game"].Bool()),
      PromoSize(node["promo_size"].Int()),
      PromoType(node["promo_type"].Int()),
      PromoWinCount(node["promo_win_count"].Int()),
      PromoLooseCount(node["promo_loose_count"].Int()),
      DeflationGame(node["deflation_game"].Bool()),
      DeflationSize(node["deflation_size"].Int()),
      DeflationSeries(node["deflation_series"].Int()) {
    // The server lists the newest game first, so the list is walked backwards: 1, 0, 0 becomes
    // lost, lost, won. AddLoose can then append the latest game at the end.
    const std::vector<int> newestFirst = node["promo_history"].Ints();
    for (auto game = newestFirst.rbegin(); game != newestFirst.rend(); ++game) PromoHistory.push_back(*game > 0);
}

UserAchievement::UserAchievement(const Json& node)
    : AchievementId(node["achievement_id"].Text()), UserId(node["user_id"].Text()), Size(node["size"].Int()) {}

UserAchievementCounter::UserAchievementCounter(const Json& node)
    : AchievementId(node["achievement_id"].Text()),
      Progress(Clamp01(static_cast<float>(node["progress"].Int()) / 100)) {}

ChatSettings::ChatSettings(const Json& node)
    : IsGamePhrasesAllowed(node["is_game_phrases_allowed"].Bool()),
      IsGameSmilesAllowed(node["is_game_smiles_allowed"].Bool()),
      IsVirtualGiftsAllowed(node["is_virtual_gifts_allowed"].Bool()) {}

// Only an object under "data" is unwrapped; otherwise the node itself is taken as the profile. The
// base must hold it before Parse runs, since Parse reads nothing but _node.
UserRating::UserRating(const Json& node) : JsonRecord(node["data"].IsObject() ? node["data"] : node) {
    Parse();
}

void UserRating::Parse() {
    // Written back so that the stored form always has these keys.
    SetUsername(Username());
    SetAvatar(Avatar());
    SetAvatarThumb(AvatarThumb());
    SetCoins(Coins());
    SetChips(Chips());

    Id = _node["id"].Text("0");
    PayedGroup = static_cast<ProfileType>(_node["payed_group"].Int());
    Country = _node["country"].Text();
    BanUsername = _node["ban_username"].Bool();
    BanAvatar = _node["ban_avatar"].Bool();
    Rating = _node["rating"].Int();
    RatingDiff = _node["rating_diff"].Int();
    // The server counts ranks from 0 and the fields from 1, so 0 becomes 1. Adding 1LL makes the
    // sum 64-bit, which keeps the largest int from overflowing before Saturate narrows it.
    DivisionRank = Saturate(_node["division_rank"].Int() + 1LL);
    TotalRank = Saturate(_node["total_rank"].Int() + 1LL);
    // The number is cast without a range check, so League may hold a value that has no enumerator.
    League = static_cast<TLeague>(_node["league"].Int());
    Division = _node["division"].Int();
    Place1 = _node["place_1"].Int();
    Place2 = _node["place_2"].Int();
    Place3 = _node["place_3"].Int();
    Place4 = _node["place_4"].Int();
    // The sum of the places is the fallback for a reply without a total: 3, 2, 4 and 1 give 10. It
    // is worked out from the fields, so the four places must be read first.
    GamesTotal = _node["games_total"].Int(Saturate(0LL + Place1 + Place2 + Place3 + Place4));
    // Takes the whole profile, because the promotion keys lie beside the others and not in an
    // object of their own.
    PromoDTO = PromoParams(_node);
    DivisionMin = _node["division_details"]["min"].Int();
    DivisionMax = _node["division_details"]["max"].Int();
    AchievementsCounter = _node["achievements_counter"].Int();
    Boosters = _node["user_boosters"].List<UsersBooster>();
    UserAchievements = _node["user_achievements"].List<UserAchievement>();
    UserAchievementCounters = _node["achievement_counters"].List<UserAchievementCounter>();
    UserVirtualGifts = _node["user_gifts"].List<UserVirtualGift>();
    Confirm = _node["confirm"].Bool();
    ChangeUsernameCount = _node["change_username_count"].Int();
    AuthEmail = _node["auth_email"].Bool();
    AuthIOSSub = _node["auth_ios_sub"].Bool();
    AuthGPG = _node["auth_gpg"].Bool();
    AuthGC = _node["auth_gc"].Bool();
    AuthVK = _node["auth_vk"].Bool();
    AuthOK = _node["auth_ok"].Bool();
    AuthFB = _node["auth_fb"].Bool();
    AuthApple = _node["auth_apple"].Bool();
}

bool UserRating::IsNotificationsAllowed() const {
    // Allowed unless the profile says otherwise, so a profile without the key counts as a yes. The
    // chat and gift settings below follow the same rule.
    return _node["is_notifications_allowed"].Bool(true);
}

void UserRating::SetNotificationsAllowed(bool allowed) {
    _node.Set("is_notifications_allowed", allowed);
}

bool UserRating::IsGameChatAllowed() const {
    // Only the phrases key is asked; SetGameChatAllowed writes the smiles key with the same value,
    // which keeps the two in step.
    return _node["chat_settings"]["is_game_phrases_allowed"].Bool(true);
}

void UserRating::SetGameChatAllowed(bool allowed) {
    // Edits the nested object in place, so the gift setting stored beside these two keys is kept.
    _node.Edit("chat_settings").Set("is_game_phrases_allowed", allowed).Set("is_game_smiles_allowed", allowed);
}

bool UserRating::IsVirtualGiftsAllowed() const {
    return _node["chat_settings"]["is_virtual_gifts_allowed"].Bool(true);
}

void UserRating::SetVirtualGiftsAllowed(bool allowed) {
    _node.Edit("chat_settings").Set("is_virtual_gifts_allowed", allowed);
}

const UserAchievement* UserRating::FindUserAchievement(std::string_view id) const {
    // Achievements are matched by their catalogue id, and the pointer leads into the profile's own
    // list, so it must not outlive the profile or a change to that list.
    return FindBy(UserAchievements, &UserAchievement::AchievementId, id);
}

const UserAchievementCounter* UserRating::FindUserAchievementCounter(std::string_view id) const {
    return FindBy(UserAchievementCounters, &UserAchievementCounter::AchievementId, id);
}

}  // namespace tavik
