// The score sheet, the end of the game and leaving the table.

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "engine/Routine.h"
#include "rules/GameHelper.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"

namespace tavik {
namespace {

constexpr float kPodiumDelay = 2;

}  // namespace

// PENDING(table): the score sheet and the podium
void TavikGame::ResetScoreList(const std::vector<ScoreLine>&) {}
void TavikGame::SetScoreList(std::vector<ScoreLine>) {}
void TavikGame::ShowOrders() {}
void TavikGame::ShowEndOfGameLoading(const GameCommandDTO&) {}
void TavikGame::PerformGameDoneDTO(const GameCommandDTO&) {}
void TavikGame::PerformPodiumDTOSingleplayer(const GameCommandDTO&) {}
void TavikGame::AdsBonus(const GameCommandDTO&) {}
void TavikGame::DebugShowRooms() {}

void TavikGame::UpdateScoreNamesColor() {
    _scoreNamesEnabled = true;
}

void TavikGame::GameDone(const GameCommandDTO&) {
    if (Accepts("game_done")) GetGameDone();
}

void TavikGame::GetGameDone() {
    if (!_gameDoneDTO && !_isSinglePlayer) _interface->UpdateGameDone();
}

void TavikGame::UpdateGameDone(const GameCommandDTO& record) {
    if (!Accepts("update_game_done", fault::InFinalRecord(record, _position))) return;
    if (record.RewardAdsApplied) return;
    if (_gameDoneDTO) return;
    _gameDoneDTO = record;
    if (!_isSinglePlayer) ShowEndOfGameLoading(record);
    Invoke(&TavikGame::PerformGameDoneDTOInvoke, kPodiumDelay);
}

void TavikGame::PerformGameDoneDTOInvoke() {
    _isSinglePlayer ? PerformPodiumDTOSingleplayer(*_gameDoneDTO) : PerformGameDoneDTO(*_gameDoneDTO);
}

void TavikGame::GetAdsBonus() {
    if (!_isSinglePlayer) _interface->AdsBonus();
}

void TavikGame::ExitToMainMenu() {
    Unsubscribe();
    // PENDING(table): LoadingScreen
    Managers::Scenes().LoadScene(scenes::kMainMenu);
}

void TavikGame::OneMoreGame() {
    Managers::Preferences().OneMoreGame = true;
    Managers::Preferences().OneMoreGameType = _short;
    ExitToMainMenu();
}

void TavikGame::Unsubscribe() {
    if (_interface) _interface->Leave();
}

void TavikGame::FinishGame(int place) {
    _interface->FinishGame(GameHelper::GetPrecalculatedScoreList(_position, place, _short));
}

void TavikGame::FinishGameWinPosition(int position) {
    _interface->FinishGame(GameHelper::GetPrecalculatedScoreList(position, 1, _short));
}

}  // namespace tavik
