/*
 * Writes names, score lines, bids and final places into rows and labels that were built
 * beforehand. `SetNames` stores the leader, from whom `ReOrder` works out the columns, so it has
 * to run before rows or places are written. A picture index runs through the rows: each written
 * row returns the index at which the next one starts, and `SetOrders` goes on from where the last
 * update stopped.
 */
#include "results/sheet/ScoreSheet.h"

#include "base/Algorithms.h"
#include "base/DateTime.h"
#include "core/LiveTable.h"
#include "core/ui/pictures/HiResScreenShots.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "results/podium/FinalRecord.h"
#include "results/sheet/ScoreLineView.h"
#include "rules/UserItem.h"

namespace tavik {
namespace {

constexpr int kStartIndices = 100;
constexpr float kBesidePlacesX = -50;

}  // namespace

void ScoreSheet::Init() {
    // The optional tells a drawn 0 from a start that has not been drawn yet.
    if (!_startImageIndex) _startImageIndex = App().Dice().Range(0, kStartIndices);
}

void ScoreSheet::SetNames(int gameLeader, std::string_view gameId, const std::vector<UserItem>& players) {
    _gameLeader = gameLeader;
    for (const UserItem& player : players) {
        // A position that is no seat has no column, and its index could fall outside the arrays.
        if (!IsSeat(player.Position)) continue;
        Names[ReOrder(player.Position) - 1]->SetText(player.Username);
        PlaceNames[ReOrder(player.Position) - 1]->SetText(player.Username);
    }
    GameId->SetText(gameId);
}

void ScoreSheet::UpdateNamesColor() {
    const LiveTable* table = LiveTable::Instance();
    for (const auto& labels : {Names, PlaceNames}) {
        // Without a live table the names are enabled.
        for (const Ref<Label>& label : labels) label->SetEnabled(!table || table->ScoreNamesEnabled());
    }
}

void ScoreSheet::UpdateScoreListView(const std::vector<ScoreLine>& lines, const ScoreLine& total) {
    Init();
    const LiveTable* table = LiveTable::Instance();
    const bool precalculate = table && table->Helper1Active();

    // Starting over from the same index gives unchanged rows the same pictures at each update.
    _imageIndex = *_startImageIndex;
    for (std::size_t row = 0; row < ScoreLineViews.size(); ++row) {
        if (row < lines.size()) {
            _imageIndex = ScoreLineViews[row]->Set(_gameLeader, lines[row], _imageIndex, precalculate);
        } else {
            ScoreLineViews[row]->Hide();
        }
    }
    // The running total is pencilled into the bottom row, which the loop has just hidden. On a
    // full sheet that row holds a real line and must not be overwritten.
    if (precalculate && lines.size() < ScoreLineViews.size()) {
        _imageIndex = ScoreLineViews.back()->Set(_gameLeader, total, _imageIndex, true);
    }
}

void ScoreSheet::SetOrders(int gameLeader, const SeatMap<int>& orders) {
    ScoreLineView* row = GetLastScoreLineView();
    // Bids that are already written stay as they are, and a full sheet has no row to take new
    // ones.
    if (!row || row->ScoreLineType == ScoreLineType::NormalOrders) return;
    row->Set(gameLeader, {false, ScoreLineType::NormalOrders, orders}, _imageIndex, false);
}

void ScoreSheet::Clean() {
    for (const Ref<ScoreLineView>& row : ScoreLineViews) row->Hide();
}

void ScoreSheet::SetPodium(const FinalRecord& game) {
    // Moves the paper 50 to the left to make room for the note; the shared copy keeps its own
    // layout.
    if (!IsShareList) ContainerIn->SetAnchoredX(kBesidePlacesX);
    Podium->SetActive(true);
    ShowBackgroundEndOfGame();
    for (const int seat : kSeats) {
        const int place = game.PlaceOf(seat);
        // Places count from 1 and the sprites from 0. A place out of range gets an empty sprite
        // instead of an index outside the array.
        const bool isKnown = place >= 1 && place <= CountOf(PlaceSprites);
        PlaceNumbers[ReOrder(seat) - 1]->SetSprite(isKnown ? PlaceSprites[place - 1] : Sprite()).SetNativeSize();
    }
}

void ScoreSheet::ShowBackgroundEndOfGame() {
    BackgroundEndOfGame->SetActive(true);
}

void ScoreSheet::TakeScreenshot() {
    const std::string now = FormatDateTime(ToLocalTime(App().Time().UtcNow()), "yyyy-MM-dd--HH-mm-ss");
    HiResScreenShots->TakeHiResShot(fmt::format("Tavik score {}.png", now));
}

ScoreLineView* ScoreSheet::GetLastScoreLineView() const {
    // Searches from the top, so it relies on the rows being filled in order.
    const auto* row = FindIf(ScoreLineViews, [](const Ref<ScoreLineView>& view) { return view->IsFree(); });
    return row ? row->Get() : nullptr;
}

}  // namespace tavik
