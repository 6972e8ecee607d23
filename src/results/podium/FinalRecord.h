#pragma once

#include "rules/GameCommandDTO.h"

namespace tavik {

/// The record that ends a game, read safely: a seat that it lacks has an empty profile, gains nothing and comes last.
class FinalRecord {
public:
    /// Which screen follows the interstitial of a rating game.
    enum class Ending { Podium, PromoStart, PromoWin, PromoLose };

    /// `record` must outlive this.
    FinalRecord(const GameCommandDTO& record, int ownSeat) : _record(record), _ownSeat(ownSeat) {}
    explicit FinalRecord(const GameCommandDTO& record) : FinalRecord(record, record.Position) {}

    const GameCommandDTO* operator->() const { return &_record; }
    int OwnSeat() const { return _ownSeat; }

    /// Whether the record gives the seat a place from 1 to 4.
    bool HasPlace(int seat) const;
    /// 1 to 4; equal totals share a place. A seat without a place takes that of its pedestal.
    int PlaceOf(int seat) const;
    int OwnPlace() const { return PlaceOf(_ownSeat); }
    /// 0 to 3, by place and then by seat, so no two seats share one.
    int PedestalOf(int seat) const;
    void WarnOfMissingPlaces() const;

    bool HasProfile(int seat) const { return _record.Users.contains(seat) || _record.UpdatedUsers.contains(seat); }
    const UserRating& Before(int seat) const { return ProfileIn(_record.Users, seat); }
    const UserRating& After(int seat) const { return ProfileIn(_record.UpdatedUsers, seat); }
    int RatingChange(int seat) const;
    /// Whether the game moved the seat into another league or division.
    bool HasJumped(int seat) const;
    bool HasRisen(int seat) const;
    ScoreDetail TotalOf(int seat) const;
    ScoreDetailing DetailsOf(int seat) const;
    std::string PlayerName(int seat) const;

    bool OffersAdsBonus(int seat) const;
    std::vector<UserAchievement> OwnAchievements() const;
    Ending OwnEnding() const;

private:
    const UserRating& ProfileIn(const SeatMap<UserRating>& profiles, int seat) const;

    const GameCommandDTO& _record;
    int _ownSeat;
    UserRating _nobody;
};

}  // namespace tavik
