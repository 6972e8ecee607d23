#pragma once

#include "engine/Component.h"
#include "records/UserRating.h"

namespace tavik {

class Label;

/// The games of a promotion series, each marked won, lost or next: three for a division, five for a league.
class PromoSeriesView : public Component {
public:
    static constexpr int kDivisionGames = 3, kLeagueGames = 5;
    /// One for each game, as children of the row.
    using Marks = std::vector<Ref<Node>>;

    // These two may be empty.
    Ref<Label> HintLabel;
    /// A sibling of the rows, which lie at its parent's centre.
    Ref<Node> PromoGlow;

    Ref<Node> PromoLegion, PromoDivision;
    Marks WinsLegion, LoosesLegion, NextLegion;
    Marks WinsDivision, LoosesDivision, NextDivision;

    /// `division` counts from 0.
    void Set(const PromoParams& promo, TLeague league, int division);
    void Set(const UserRating& player) { Set(player.PromoDTO, player.League, player.Division); }

private:
    void SetHint(const PromoParams& promo, TLeague league, int division);
    void SetMarks(const std::vector<bool>& history, const Marks& wins, const Marks& losses, const Marks& next);
};

PromoSeriesView& BuildPromoSeries(Node& parent, float markSize = 40, bool withHint = true);

}  // namespace tavik
