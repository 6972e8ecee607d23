/*
 * Passes the state of a game on to the sheet that suits its length, and opens, scrolls and closes
 * the panel around it. `SetState` comes first: it chooses the sheet and the interpreter that later
 * score updates go through. Raw lines are interpreted here, and the sheet receives finished lines
 * and a total. Opening over the table scrolls to the row in play, and opening over the podium
 * scrolls to the top.
 */
#include "results/sheet/ScoreView.h"

#include <utility>

#include "base/Log.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "results/sheet/ScoreLineView.h"
#include "results/sheet/ScoreListAnimations.h"
#include "results/sheet/ScoreSheet.h"

namespace tavik {
namespace {

constexpr float kTop = 1;
/// The local height of the row that is shown half way through the scroll, and its distance to those at either end.
constexpr float kMiddleRowY = -160, kScrollReach = 245;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace

// Every rule set, the custom one too, has the same pools.
void ScoreView::SetState(GameRules /*rules*/, bool isShort, int gameLeader, const std::string& gameId,
                         const std::vector<UserItem>& players, const std::vector<ScoreLine>& rawLines) {
    // The builder is taken out of the member before it runs, so the sheets are built once. The
    // event follows only then, because its listeners read the new sheets.
    if (BuildSheets) {
        std::exchange(BuildSheets, nullptr)();
        SheetsBuilt.Raise();
    }
    _gameId = gameId;
    ShortSheet->SetActive(isShort);
    NormalSheet->SetActive(!isShort);
    const Ref<ScoreSheet>& sheet = isShort ? ShortSheet : NormalSheet;
    // The first call counts as a change too, as there is no current sheet yet. The shareable copy
    // has no scroll view and skips this.
    if (ScrollRect && sheet.Get() != _currentSheet.Get()) ScrollRect->SetContent(*sheet->Container);
    _currentSheet = sheet;
    // The two calls below depend on this order: names go to the current sheet and set its leader,
    // and the lines need both that leader and the new interpreter.
    _scoreInterpreter = ClassicScoreInterpreter(ScoreInterpreter::PoolsOf(isShort));
    SetNames(gameLeader, gameId, players);
    UpdateScoreListView(rawLines);
}

void ScoreView::SetNames(int gameLeader, const std::string& gameId, const std::vector<UserItem>& players) {
    if (_currentSheet) _currentSheet->SetNames(gameLeader, gameId, players);
    UpdateNamesColor();
}

void ScoreView::UpdateNamesColor() {
    if (_currentSheet) _currentSheet->UpdateNamesColor();
}

void ScoreView::UpdateScoreListView(const std::vector<ScoreLine>& rawLines) {
    if (!_currentSheet) return;
    // Comes before the total is read, since that is taken from the same interpreter.
    const std::vector<ScoreLine> lines = _scoreInterpreter.InterpreteScore(rawLines);
    _currentSheet->UpdateScoreListView(lines, GetTotalScoreLine());
}

void ScoreView::ShowOrders(int gameLeader, const SeatMap<int>& orders) {
    if (_currentSheet) _currentSheet->SetOrders(gameLeader, orders);
}

void ScoreView::SetPodium(const FinalRecord& game, GameOutcome outcome) {
    _outcome = outcome;
    // The felt that the sheet lays over the podium may have been let go while the table played, and reading it back
    // takes longer than a frame.
    ui::ReadBackFelt(Screen::Current().Size());
    if (_currentSheet) _currentSheet->SetPodium(game);
}

void ScoreView::SetDefaultState() {
    if (_currentSheet) _currentSheet->Clean();
}

void ScoreView::Show() {
    ScoreListAnimations->Show();
    const ScoreLineView* row = _currentSheet ? _currentSheet->GetLastScoreLineView() : nullptr;
    // A row at -160 gives 0.5, one at 85 gives 1, the top, and one at -405 gives 0, the bottom.
    // The first row, at 355, would give about 1.55 and is clamped to 1. A full sheet has no free
    // row and opens at the top.
    ScrollTo(row ? Clamp01(((row->Owner().LocalPosition().y - kMiddleRowY) / kScrollReach + 1) / 2) : kTop);
}

void ScoreView::Hide() {
    ScoreListAnimations->Hide();
}

void ScoreView::HideImmediately() {
    ScoreListAnimations->HideImmediately();
}

void ScoreView::ShowWithoutBlur() {
    ScoreListAnimations->ShowForPodium();
    ShowEndOfGameButtons();
    ScrollTo(kTop);
}

void ScoreView::HideWithoutBlur() {
    ScoreListAnimations->HideForPodium();
}

void ScoreView::ShowEndOfGameButtons() {
    SetAllActive(SaveScrenshotButton, true);
    SetAllActive(EatScoreButton, false);
}

void ScoreView::HideEndOfGameButtons() {
    SetAllActive(SaveScrenshotButton, false);
    SetAllActive(EatScoreButton, false);
}

void ScoreView::SaveToGalery() {
    if (_currentSheet) _currentSheet->TakeScreenshot();
}

void ScoreView::OnPictureSaved(bool saved) {
    // After a failure the button stays, so the player can try again.
    if (!saved) return ui::Toast("ScoreList/SaveFailed");
    // Hides the button itself, not the slot around it that `ShowEndOfGameButtons` switches on.
    SetAllActive(SaveScrenshotRealButton, false);
    Popups().ShowPopup(PopupType::SaveScoreListSuccess);
}

void ScoreView::EatScore() const {
    if (_gameId.empty()) log::Info("Eat Game, gameid is empty");
}

void ScoreView::ScrollTo(float position) {
    // Needs a scroll view once there is a sheet, so the methods that show the panel are not for
    // the shareable copy.
    if (_currentSheet) ScrollRect->SetNormalizedPosition(position);
}

}  // namespace tavik
