#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/ui/pictures/LeaguePortrait.h"
#include "engine/Component.h"
#include "records/Rankings.h"

namespace tavik {

class Graphic;
class Label;
class MenuAnimator;

/// One row of a top list.
class Top20ItemView : public Component {
public:
    /// The medal behind the place.
    Ref<Graphic> Background;
    LeaguePortrait Portrait;
    Ref<Label> ScreenName;
    Ref<Image> Country;
    /// Each may be empty.
    Ref<Label> Place, Points, Coins, Medals, ScoreDiff;

    void Set(int place, const UserRating& item, int score) const;
};

/// The best players by rating, of the day and of the month. It keeps showing the first reply that it drew.
class Top20Screen : public Component {
public:
    struct List {
        Ref<Node> Root;
        /// Shown if the list turns out to have nobody in it.
        Ref<Node> EmptyLook;
        Top20ItemView& (*BuildRow)(Node& parent) = nullptr;
    };
    List Top20, TopDaily, TopMountly;
    /// Shown until the lists are filled.
    Ref<Node> Spinner;

    void GetTops();
    void OnOpened();
    void OnClosed() { _isOpened = false; }
    void TryShowTop20();

    void OnEnable() override { GetTops(); }
    void OnMessage(std::string_view message) override;

private:
    static void Fill(const List& list, std::span<const UserRating> players, std::span<const int> scores);
    static void Fill(const List& list, const TemporaryTopDTO* top);

    std::optional<TopsDTO> _top;
    bool _isOpened = false;
    bool _instantiatedTop20 = false;
};

void BuildTop20(MenuAnimator& menu);

}  // namespace tavik
