/*
 * Turns accounts into the objects that clients receive, in layers. The common fields are the base
 * of both the short and the seated profile; the ranked profile adds places on the ladder to the
 * short one, and the full profile adds belongings and achievements to the ranked one. What a full
 * profile shows depends on who is looking: private gifts, hidden senders and the account's own
 * settings are decided here.
 */
#include "devserver/accounts/Profile.h"

#include "base/Algorithms.h"
#include "devserver/content/Achievements.h"

namespace tavik::devserver {
namespace {

// Indexed by `League()`, so the order is that of the ladder: rung 35 gives 35 / 5 = 7, the last
// name.
constexpr std::string_view kLeagues[] = {"newbie",   "bronze",  "silver", "gold",
                                         "platinum", "diamond", "master", "tavik"};
// These must match the keys of `Identities`, since they are looked up there as well as used in the
// field names.
constexpr std::string_view kPlatforms[] = {"email", "ios_sub", "gpg", "gc", "vk", "ok", "fb", "apple"};

Wire Basics(const Account& account) {
    Wire profile = Wire::Object({
        {"id", account.Id},
        {"username", account.Name},
        {"country", account.Country},
        {"avatar", account.Avatar},
        {"avatar_thumb", account.Avatar},
        {"rating", account.Ladder.Rating},
        {"division", account.Ladder.Division()},
        {"chips", account.Chips},
        {"chat_settings", Wire::Object({{"is_game_phrases_allowed", account.AllowsChat},
                                        {"is_game_smiles_allowed", account.AllowsChat},
                                        {"is_virtual_gifts_allowed", account.AllowsGifts}})},
    });
    // Places count from 1 in the field names, so `Places[0]` becomes "place_1".
    for (int place = 0; const int games : account.Places) profile.Set(fmt::format("place_{}", ++place), games);
    return profile.Set("games_total", std::reduce(account.Places.begin(), account.Places.end()));
}

// Wins and losses share one limit because either side needs the same majority: 2 of 3 games within
// a league, 3 of 5 on its last division.
void AddSeries(Wire& profile, const Standing& standing) {
    profile.Set("promo_game", standing.InSeries)
        .Set("promo_size", standing.SeriesSize())
        .Set("promo_type", standing.IsLeagueSeries() ? 1 : 0)
        .Set("promo_win_count", standing.SeriesWinsNeeded())
        .Set("promo_loose_count", standing.SeriesWinsNeeded())
        .Set("promo_history", Wire::NewestFirst(standing.Series, [](bool won) { return won ? 1 : 0; }))
        .Set("deflation_game", standing.Deflation > 0)
        .Set("deflation_size", kDeflationSize)
        .Set("deflation_series", standing.Deflation);
}

void AddAchievements(Wire& profile, const Account& account) {
    Wire held = Wire::Array();
    Wire counters = Wire::Array();
    for (const Achievement& achievement : kAchievements) {
        if (achievement.TimesEarnedBy(account) > 0) held.Add(achievement.HeldBy(account));
        // Capped at the goal before dividing, so the result stays within 100: 37 of 50 gives 74,
        // and 80 of 50 gives 100. Fractions are rounded down.
        const int percent = std::min(account.Feat(achievement.Feat), achievement.Goal) * 100 / achievement.Goal;
        counters.Add(Wire::Object({{"achievement_id", achievement.Id}, {"progress", percent}}));
    }
    profile.Set("user_achievements", held).Set("achievement_counters", counters);
}

}  // namespace

Wire ShortProfile(const Account& account) {
    // Counts different achievements, so one that was earned several times still adds 1.
    const auto isHeld = [&](const Achievement& achievement) { return achievement.TimesEarnedBy(account) > 0; };
    Wire profile = Basics(account);
    profile.Set("league", account.Ladder.League())
        .Set("rating_diff", account.Ladder.Change)
        .Set("payed_group", account.PaidGroup)
        .Set("achievements_counter", std::ranges::count_if(kAchievements, isHeld));
    AddSeries(profile, account.Ladder);
    return profile;
}

// Both ranks count the players above, so the leader has 0. Each takes a walk through all accounts,
// which adds up when many profiles are built. The top rung is taller than the others and gives
// 3500 to 4000, where rung 12 gives 1200 to 1300.
Wire RankedProfile(const Accounts& accounts, const Account& account) {
    const int rung = account.Ladder.Rung;
    return ShortProfile(account)
        .Set("total_rank", accounts.RankOf(account, false))
        .Set("division_rank", accounts.RankOf(account, true))
        .Set("division_details", Wire::Object({{"min", FloorOf(rung)}, {"max", CeilingOf(rung)}}));
}

Wire FullProfile(const Accounts& accounts, const Account& account, const Account& viewer) {
    Wire profile = RankedProfile(accounts, account);
    profile.Set("user_boosters", BoosterList(account)).Set("user_gifts", GiftList(account, viewer));
    AddAchievements(profile, account);
    // Compares addresses, not ids, so both references must come from the account store: a copy of
    // the viewer would not be recognised as the owner.
    if (&account != &viewer) return profile;

    profile.Set("change_username_count", account.NameChanges)
        .Set("ban_username", false)
        .Set("ban_avatar", false)
        .Set("is_notifications_allowed", account.AllowsNotifications);
    for (const auto platform : kPlatforms) {
        // Tells only whether the platform is linked; the identity itself stays on the server.
        profile.Set(fmt::format("auth_{}", platform), account.Identities.contains(platform));
    }
    return profile;
}

Wire SeatedProfile(const Account& account, int seat) {
    return Basics(account)
        .Set("uid", account.Id)
        .Set("league", kLeagues[account.Ladder.League()])
        .Set("position", seat);
}

Wire BoosterList(const Account& account) {
    return Wire::ArrayOf(account.Boosters, [](const BoosterUnit& unit) {
        Wire item =
            Wire::Object({{"id", unit.Id}, {"booster_id", unit.BoosterId}, {"size", unit.Uses}, {"active", unit.Slot}});
        // A timed booster that has not started has no end, and the field is left out instead of
        // sending the placeholder date.
        if (unit.End != kMinDateTime) item.Set("end_date", unit.End);
        return item;
    });
}

// Does not look at the expiry, so gifts that have run out are listed until `DropExpired` removes
// them.
Wire GiftList(const Account& account, const Account& viewer) {
    Wire list = Wire::Array();
    for (const ReceivedGift& gift : account.Gifts) {
        const bool isSender = viewer.Id == gift.SenderId;
        // A private gift from 7 to 9 is listed for those two and skipped for viewer 3. If it is
        // also anonymous, 9 sees sender 0 while 7 still sees 7.
        if (gift.Private && !isSender && viewer.Id != account.Id) continue;
        list.Add(Wire::Object({
            {"id", gift.Id},
            {"user_id", account.Id},
            {"gift_id", gift.GiftId},
            {"sender_id", gift.Anonymous && !isSender ? 0 : gift.SenderId},
            {"count", gift.Count},
            {"inserted_at", gift.Sent},
            {"expires_on", gift.Expires},
            {"private", gift.Private},
            {"anon", gift.Anonymous},
        }));
    }
    return list;
}

}  // namespace tavik::devserver
