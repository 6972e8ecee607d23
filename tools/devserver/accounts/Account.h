#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "devserver/accounts/Ladder.h"

namespace tavik::devserver {

/// One bought booster. `Slot` is 0 while it is not installed.
struct BoosterUnit {
    int Id = 0;
    int BoosterId = 0;
    int Uses = 0;
    int Slot = 0;
    /// A timed booster starts to run when it is first installed.
    DateTime End = kMinDateTime;
};

/// A gift on its receiver's profile.
struct ReceivedGift {
    int Id = 0;
    int GiftId = 0;
    int SenderId = 0;
    int Count = 0;
    bool Private = false;
    bool Anonymous = false;
    DateTime Sent;
    DateTime Expires;
};

inline DateTime StartOfDay(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// Of the month that lies `monthsAhead` of that of `time`.
inline DateTime StartOfMonth(DateTime time, int monthsAhead = 0) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return std::chrono::sys_days(date.year() / date.month() / 1 + std::chrono::months(monthsAhead));
}

/// The rating points won in one day or month.
struct PeriodScore {
    int In(DateTime start) const { return start == Start ? Points : 0; }
    void Add(DateTime start, int points) { *this = {start, In(start) + points}; }

    DateTime Start;
    int Points = 0;
};

/// A player, real or made up.
struct Account {
    static constexpr int kStartingChips = 1000;

    /// Takes the chips if there are enough.
    bool Pay(int chips);
    /// Pays a bet, which `Unstake` or a restart of the server gives back.
    bool Stake(int bet);
    void Unstake(int bet);

    /// The installed unit of that booster, or null.
    BoosterUnit* Installed(std::string_view codename);
    /// Forgets used-up boosters and whatever has run out by `now`.
    void DropExpired(DateTime now);
    int Feat(std::string_view name) const;
    void AddFeat(std::string_view name, int count = 1) { Feats[std::string(name)] += count; }
    /// For feats that are a best result, not a count.
    void RaiseFeat(std::string_view name, int value) { Feats[std::string(name)] = std::max(Feat(name), value); }

    int Id = 0;
    bool MadeUp = false;
    bool Banned = false;
    bool Deleted = false;
    /// The player's id on each linked platform, by the platform's name in the routes.
    std::map<std::string, std::string, std::less<>> Identities;
    /// Digests only.
    std::string Password;
    std::vector<std::string> Tokens;

    std::string Name;
    int NameChanges = 0;
    std::string Country = "GEO";
    /// An address; that of `Picture` when one was uploaded.
    std::string Avatar;
    /// In Base64.
    std::string Picture;
    /// 0 normal, 1 premium, 2 VIP.
    int PaidGroup = 0;
    bool AllowsChat = true;
    bool AllowsGifts = true;
    bool AllowsNotifications = true;

    Standing Ladder;
    /// How many rating games ended in each place.
    std::vector<int> Places = std::vector<int>(4);
    PeriodScore Daily;
    PeriodScore Monthly;
    /// What the achievements count, by the names in `feat`.
    std::map<std::string, int, std::less<>> Feats;

    int Chips = kStartingChips;
    int Staked = 0;
    /// Since when free chips have been gathering.
    DateTime RefillFrom;
    int AdsWatched = 0;
    DateTime LastAd;
    std::vector<int> Skins;
    std::vector<BoosterUnit> Boosters;
    std::vector<ReceivedGift> Gifts;
    DateTime OfferEnd;
    int OfferViews = 0;
};

}  // namespace tavik::devserver
