#pragma once

#include <gtest/gtest.h>

#include "results/ResultViews.h"
#include "rules/GameCommandDTO.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {

class ScriptedTable;

/// The score sheet and the end-of-game screens on felt, with all services and a table that only takes notes.
class ResultsScene : public testing::Test {
protected:
    /// The catalogue knows three achievements, unless another is given.
    explicit ResultsScene(const char* catalogue = kCatalogue);
    void TearDown() override;

    /// A rating game that the player in seat 2 has won, going from 1180 to 1230 in a division from 1000 to 1500. The
    /// others came in the order 3, 4, 1.
    static GameCommandDTO Record(RoomType type = RoomType::rating_game);
    /// Adds a line to a seat's reward.
    static void Reward(GameCommandDTO& record, int seat, const std::vector<Json>& lines);
    static Json Line(const char* source, const char* which, int rating);
    static void StartSeries(UserRating& player, int size, std::vector<bool> history);

    /// The names of the pictures that are drawn at and below a node, less their variants, with blanks between.
    static std::string PicturesIn(const Node& node);

    /// Taps the button, sits through the advertisement that it starts and closes that.
    void WatchAdvertisement(const std::string& button);

    struct Notes {
        bool HasHelper = false;
        int Exits = 0, Rematches = 0, BonusRequests = 0, Openings = 0;
    };

    TestGame Game;
    TestView Player{App()};
    Notes Table;
    ResultViews Views;

private:
    static constexpr const char* kCatalogue = R"({"achievements": [{"id": "1", "codename": "first_win"},
        {"id": "2", "codename": "comeback"}, {"id": "3", "codename": "../nonsense"}]})";

    friend class ScriptedTable;
    ResultViews Build(const char* catalogue);
};

}  // namespace tavik
