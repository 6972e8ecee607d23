#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "rules/GameCommandDTO.h"

namespace tavik {

class FinalRecord;
class Image;
class Label;
class PromoSeriesView;
class StackLayout;

/// One for each pedestal, the highest first.
template <class T>
using ByPlace = std::array<Ref<T>, kSeatCount>;

/// What both podiums have: four pedestals that show what a rating game changed, and the advertisement bonus.
class PodiumBase : public Component {
public:
    static constexpr int kBoostersPerPlace = 3;

    /// It is about to cover the table, whose overlays should close.
    Event<> Opening;

    Ref<Label> PlaceLabel;
    ByPlace<Node> Columns;
    ByPlace<Image> Medals;
    ByPlace<Node> AdsBonusButtons;
    ByPlace<StackLayout> PlaceGroups;
    ByPlace<Node> NamesContainers;
    ByPlace<Label> Usernames, PointsChanges;
    ByPlace<Node> BoostersContainers;
    std::array<Ref<Image>, kBoostersPerPlace * kSeatCount> Boosters;
    ByPlace<Label> ChipsChanges;
    ByPlace<Node> ChipsIcons;
    ByPlace<Node> PromoBlocks;
    ByPlace<PromoSeriesView> PromoViews;
    ByPlace<Node> JumpBlocks;
    ByPlace<Image> JumpLeagues, JumpArrows;
    ByPlace<Label> JumpLeagueNames;
    ByPlace<Node> DeflationBlocks, DeflationArrows;
    ByPlace<Label> DeflationHints;

    Color RedColor = Color::Hex(0xFF8A80), GreenColor = Color::Hex(0x7BE8A3), WhiteColor = Color::Hex(0xEDF6FE);

protected:
    /// How high a name stands, by what has to fit beneath it.
    struct NameHeights {
        float Plain, Promo, Jump, Deflation;
    };

    /// Gives a seat its medal and name, and returns its pedestal.
    int Seat(const FinalRecord& game, int seat, std::string_view name, float spacing);
    void SetRatingPedestals(const FinalRecord& game, float spacing, NameHeights heights);
    void WriteChange(Label& label, int change) const;
    virtual Color ValueColor(int change) const;
    /// Takes the bonus button away, and asks the table for the bonus if the advertisement is watched to its end.
    void WatchAdvertisement(std::string_view podiumName);

    GameCommandDTO _podium;

private:
    void SetBoosters(int k, const std::vector<std::string>& codenames);
    /// Returns the height for the name.
    float SetChange(const FinalRecord& game, int seat, NameHeights heights);
    void SetJump(const FinalRecord& game, int seat);
    void SetDeflation(const FinalRecord& game, int seat);
};

/// The four pedestals, side by side on a floor at the returned node's place. `watchAds` answers the bonus buttons.
Node& BuildPedestals(Node& parent, PodiumBase& podium, const Callback<>& watchAds);

/// How high each pedestal stands above its plinth.
inline constexpr std::array<float, kSeatCount> kColumnHeights{176, 96, 48, 16};

}  // namespace tavik
