#pragma once

#include <vector>

#include "devserver/channels/Channel.h"
#include "rules/score/ScoreLine.h"

namespace tavik::devserver {

/// The end of a game: making one pays out the bets and, in a rating game, moves the players on the ladder.
class Settlement {
public:
    Settlement(World& world, Terms terms, const Seating& seating, const std::vector<ScoreLine>& rows);

    /// Adds the rating bonus for a watched advertisement, if the seat may still have it.
    bool GrantAdsBonus(int seat);
    /// Makes the command a final record for that seat.
    void AddTo(Wire& command, int seat) const;

private:
    /// One line of a player's reward.
    struct Reward {
        std::string_view Source;
        std::string_view Codename;
        int Rating = 0;
    };

    struct Outcome {
        Account* Player = nullptr;
        int Place = 0;
        /// What the place is worth before any booster.
        int Points = 0;
        /// What the rating changed by in the end.
        int Gain = 0;
        /// Won or lost, the bet counted in.
        int Chips = 0;
        bool Protected = false;
        bool MayWatchAd = false;
        bool WatchedAd = false;
        std::vector<Reward> Rewards;
        Wire Before = Wire::Object();
        Wire After = Wire::Object();
    };

    void PayChips(Outcome& outcome) const;
    void Rate(Outcome& outcome) const;
    void CreditTops(Account& player, int points) const;
    /// Spends a use of the booster if it is installed.
    static bool UseBooster(Outcome& outcome, std::string_view codename, int rating);
    Wire Details(const Outcome& outcome) const;

    World& _world;
    Terms _terms;
    PerSeat<Outcome> _outcomes;
    Wire _achievements = Wire::Array();
};

}  // namespace tavik::devserver
