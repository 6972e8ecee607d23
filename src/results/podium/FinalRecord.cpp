/*
 * Answers questions about a finished game's record: places, pedestals, rating changes, rewards and
 * how the game ended for the own seat. Gaps in the record are filled in rather than reported as
 * errors: a missing place is derived from the pedestal order, a missing score becomes a blank one,
 * and a missing profile is sought in the other lists. Most answers about progress rest on
 * comparing the profiles before and after the game.
 */
#include "results/podium/FinalRecord.h"

#include "base/Algorithms.h"
#include "base/Log.h"

namespace tavik {
namespace {

constexpr int kLastPlace = kSeatCount;

template <class Record>
Record EntryOrBlank(const SeatMap<Record>& records, int seat) {
    const auto entry = records.find(seat);
    return entry == records.end() ? Record(Json()) : entry->second;
}

// Pairs compare by league first and by division only within the same league. So {2, 1} to {1, 5}
// is a fall, although the division number grew.
std::pair<TLeague, int> RungOf(const UserRating& player) {
    return {player.League, player.Division};
}

}  // namespace

bool FinalRecord::HasPlace(int seat) const {
    const int place = ValueOf(_record.Result, seat);
    return place >= 1 && place <= kLastPlace;
}

// A seat without a valid place borrows one from its pedestal, which counts from 0, hence the + 1.
int FinalRecord::PlaceOf(int seat) const {
    return HasPlace(seat) ? ValueOf(_record.Result, seat) : PedestalOf(seat) + 1;
}

// Seats without a place follow the others, the player's own last of all, so that a broken record never lifts the
// player above where the player may have come.
int FinalRecord::PedestalOf(int seat) const {
    // Seats sort by place, then the own seat after other unplaced ones, then by seat number, so no
    // two share a pedestal. If two seats have places 1 and 2 and the own seat and another have
    // none, the other gets pedestal 2 and the own one 3, which PlaceOf reports as 4.
    const auto rank = [this](int which) {
        const bool placed = HasPlace(which);
        return std::tuple(placed ? ValueOf(_record.Result, which) : kLastPlace + 1, !placed && which == _ownSeat,
                          which);
    };
    const auto isAhead = [&](int other) { return rank(other) < rank(seat); };
    // A seat outside kSeats could have all four ahead of it; the cap keeps the result a valid
    // index.
    return std::min(static_cast<int>(std::ranges::count_if(kSeats, isAhead)), kSeatCount - 1);
}

void FinalRecord::WarnOfMissingPlaces() const {
    std::vector<int> missing;
    for (const int seat : kSeats) {
        if (!HasPlace(seat)) missing.push_back(seat);
    }
    if (!missing.empty())
        log::Warning("The final record gives seats {} no place from 1 to 4", fmt::join(missing, ", "));
}

int FinalRecord::RatingChange(int seat) const {
    // The difference is taken in 64 bits, since two int ratings of opposite sign can lie further
    // apart than an int can hold.
    return Saturate(std::int64_t{After(seat).Rating} - Before(seat).Rating);
}

bool FinalRecord::HasJumped(int seat) const {
    return RungOf(After(seat)) != RungOf(Before(seat));
}

bool FinalRecord::HasRisen(int seat) const {
    return RungOf(After(seat)) > RungOf(Before(seat));
}

ScoreDetail FinalRecord::TotalOf(int seat) const {
    return EntryOrBlank(_record.Total, seat);
}

ScoreDetailing FinalRecord::DetailsOf(int seat) const {
    return EntryOrBlank(_record.ScoreDetailing, seat);
}

std::string FinalRecord::PlayerName(int seat) const {
    const UserItem* player = _record.GetPlayer(seat);
    return player ? player->Username : std::string();
}

bool FinalRecord::OffersAdsBonus(int seat) const {
    return seat == _ownSeat && _record.IsRewardAdsAllowed && seat == _record.RewardAdsPosition;
}

std::vector<UserAchievement> FinalRecord::OwnAchievements() const {
    // Has to come first, because the fallback below takes the front of the list.
    if (_record.Players.empty()) return {};
    const UserItem* seated = _record.GetPlayer(_ownSeat);
    // If nobody is recorded at the own seat, the first player listed stands in.
    const std::string& id = (seated ? *seated : _record.Players.front()).Id;
    return Filtered(_record.UserAchievements, [&id](const UserAchievement& earned) { return earned.UserId == id; });
}

FinalRecord::Ending FinalRecord::OwnEnding() const {
    const PromoParams& series = After(_ownSeat).PromoDTO;
    // A running series with no games played has just begun. This is tested before the jump, so a
    // new series wins over a change of rung in the same game.
    if (series.PromoGame && series.PromoHistory.empty()) return Ending::PromoStart;
    // A jump downwards is no promotion result and goes straight to the podium.
    if (HasJumped(_ownSeat)) return HasRisen(_ownSeat) ? Ending::PromoWin : Ending::Podium;
    return series.PromoGame != Before(_ownSeat).PromoDTO.PromoGame ? Ending::PromoLose : Ending::Podium;
}

// A seat that only one of the two lists has would seem to have gained or lost everything.
const UserRating& FinalRecord::ProfileIn(const SeatMap<UserRating>& profiles, int seat) const {
    // The requested list is tried first. A seat found in just one list yields the same profile for
    // before and after, so its rating change is 0 and it has not jumped.
    for (const auto* list : {&profiles, &_record.Users, &_record.UpdatedUsers}) {
        if (const auto entry = list->find(seat); entry != list->end()) return entry->second;
    }
    return _nobody;
}

}  // namespace tavik
