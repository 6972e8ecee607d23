#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"
#include "rules/score/ScoreLine.h"

namespace tavik {

class FinalRecord;
class HiResScreenShots;
class Image;
class Label;
class ScoreLineView;
struct UserItem;

/// The paper of one game: a column for each seat, a row for each deal and sum, and at the end a note of the places.
class ScoreSheet : public Component {
public:
    // By column.
    std::array<Ref<Label>, kSeatCount> Names, PlaceNames;
    std::array<Ref<Image>, kSeatCount> PlaceNumbers;
    /// By place.
    std::array<Sprite, kSeatCount> PlaceSprites;
    /// From the top.
    std::vector<Ref<ScoreLineView>> ScoreLineViews;
    /// What is scrolled, and the part of it that makes room for the places.
    Ref<Node> Container, ContainerIn;
    Ref<Label> GameId;
    Ref<Node> BackgroundEndOfGame, Podium;
    Ref<tavik::HiResScreenShots> HiResScreenShots;
    bool IsShareList = false;

    /// Picks the handwriting, once, so that the same rows always look the same.
    void Init();
    void SetNames(int gameLeader, std::string_view gameId, const std::vector<UserItem>& players);
    void UpdateNamesColor();
    void UpdateScoreListView(const std::vector<ScoreLine>& lines, const ScoreLine& total);
    /// Writes the bids where the deal's score will stand, unless they are there already.
    void SetOrders(int gameLeader, const SeatMap<int>& orders);
    void Clean();
    /// The place numbers beside the names, as the podium gives them.
    void SetPodium(const FinalRecord& game);
    void ShowBackgroundEndOfGame();
    void TakeScreenshot();

    /// The first row without a score; null on a full sheet.
    ScoreLineView* GetLastScoreLineView() const;
    /// The column of a seat, 1 to 4.
    int ReOrder(int seat) const { return WrapSeat(seat - WrapSeat(_gameLeader)); }

private:
    std::optional<int> _startImageIndex;
    int _imageIndex = 0;
    int _gameLeader = 1;
};

/// A sheet as high as its rows. Its node "Inner/Head" holds what should stay in view while the rest scrolls.
ScoreSheet& BuildScoreSheet(Node& parent, bool isShort);

}  // namespace tavik
