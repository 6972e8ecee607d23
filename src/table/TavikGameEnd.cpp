// The score sheet, the end of the game and leaving the table.

#include "base/Log.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/RateUsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "lobby/loading/LoadingScreens.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/GameDonePrepare.h"
#include "results/podium/PodiumTotal.h"
#include "results/sheet/ScoreView.h"
#include "rules/GameHelper.h"
#include "table/TavikGame.h"
#include "table/channel/GameInterface.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

// UpdateGameDone passes this to Invoke, so the podium is filled after a wait and not while the
// record is being handled.
constexpr float kPodiumDelay = 2;

}  // namespace

// The sheet is reset and given its rules and players before the lines go in. SetScoreList also
// stores the lines, so a later RefreshScoreList can draw them without a command.
void TavikGame::ResetScoreList(const std::vector<ScoreLine>& rawScoreLines) {
    ScoreListView->SetDefaultState();
    ScoreListView->SetState(_rules, _short, _gameleader, _gameId, _userList, rawScoreLines);
    SetScoreList(rawScoreLines);
}

void TavikGame::SetScoreList(const std::vector<ScoreLine>& rawScoreLines) {
    _scoreLines = rawScoreLines;
    RefreshScoreList();
}

void TavikGame::RefreshScoreList() {
    ScoreListView->UpdateScoreListView(_scoreLines);
    UpdatePlayersScore();
    // The bids stay beside the scores only while cards are being played and no final record is
    // held; in any other case they are forgotten. Callers must therefore set _gameState first:
    // Results does so before SetScoreList, which drops the bids of the finished deal.
    if (_gameState == GameState::Hit && !_gameDoneDTO) return ShowOrders();
    _orders.clear();
}

void TavikGame::ShowOrders() {
    ScoreListView->ShowOrders(_gameleader, _orders);
}

// The totals are read back from the sheet and not added up here, so UpdateScoreListView has to run
// first.
void TavikGame::UpdatePlayersScore() {
    const ScoreLine& total = ScoreListView->GetTotalScoreLine();
    for (const int seat : kSeats) GetPlayer(seat).SetScore(total.ScorePoints[seat].Score);
}

void TavikGame::UpdateScoreNamesColor() {
    _scoreNamesEnabled = true;
    ScoreListView->UpdateNamesColor();
}

// The sheet for sharing is filled from the final record itself, not from _scoreLines.
void TavikGame::SetShareScoreList(const GameCommandDTO& record) {
    ScoreListViewShare->SetState(_rules, _short, _gameleader, _gameId, _userList, record.ScoreList);
    ScoreListViewShare->SetPodium(FinalRecord(record));
}

void TavikGame::GameDone(const GameCommandDTO&) {
    if (Accepts("game_done")) GetGameDone();
}

// Asks for the record only while none is held, so a repeated game_done, or the delayed call set up
// by UpdateDeal, sends nothing more.
void TavikGame::GetGameDone() {
    if (!_gameDoneDTO && !_isSinglePlayer) _interface->UpdateGameDone();
}

void TavikGame::UpdateGameDone(const GameCommandDTO& record) {
    if (!Accepts("update_game_done")) return;
    // A record with the ads bonus applied only refreshes the podium and is never stored. Of the
    // other records the first one is kept and later ones are dropped.
    if (record.RewardAdsApplied) Podium->SetInfo(_position, record);
    if (record.RewardAdsApplied || _gameDoneDTO) return;

    // The game is over whatever the record lacks, and the podium has the way back to the menu.
    if (!record.Result.contains(_position)) log::Warning("The final record has no place for the player");
    _gameDoneDTO = record;
    // The kept copy gets this client's own seat, and the podium steps work from that copy.
    _gameDoneDTO->Position = _position;
    if (!_isSinglePlayer) ShowEndOfGameLoading(*_gameDoneDTO);
    // The delayed method dereferences _gameDoneDTO, so the record has to be stored before this
    // call.
    Invoke(&TavikGame::PerformGameDoneDTOInvoke, kPodiumDelay);
}

// Room games have no such screen, and in the others it is not opened again once it has been shown.
void TavikGame::ShowEndOfGameLoading(const GameCommandDTO& record) {
    if (_privacy == RoomType::room_game || GameDonePrepare->Showed) return;
    GameDonePrepare->SetGameDonePrepare(record);
    GameDonePrepare->ShowPrepare();
}

void TavikGame::PerformGameDoneDTOInvoke() {
    SetShareScoreList(*_gameDoneDTO);
    _isSinglePlayer ? PerformPodiumDTOSingleplayer(*_gameDoneDTO) : PerformGameDoneDTO(*_gameDoneDTO);
}

void TavikGame::PerformPodiumDTOSingleplayer(const GameCommandDTO& record) {
    // With _gameDoneDTO already set, the refresh inside this call clears the bids instead of
    // showing them.
    SetScoreList(record.ScoreList);
    const FinalRecord game(record);
    ScoreListView->SetPodium(game, {.Win = game.OwnPlace() == 1, .Singleplayer = true});
    Podium->SetInfo(_position, record);
    Podium->ShowSingleplayer();
}

void TavikGame::PerformGameDoneDTO(const GameCommandDTO& record) {
    const FinalRecord game(record);
    const int place = game.OwnPlace();
    const PromoParams& series = game.After(_position).PromoDTO;

    // A debug finish skips deals, so the sheet has not seen them.
    if (Managers::Settings().DebugMode) ResetScoreList(record.ScoreList);
    // This has to follow ResetScoreList, which puts the sheet back into its default state.
    ScoreListView->SetPodium(game, {.Win = place == 1,
                                    .IsPromoGame = series.PromoGame,
                                    .IsDeflationGame = series.DeflationGame,
                                    .IsJump = game.HasJumped(_position)});
    Podium->SetInfo(_position, record);

    if (record.RoomType == RoomType::rating_game) RateUsManager::SetGameFinished(place);
    // A room game opens its podium directly and ends here; the other types go on through
    // GameDonePrepare.
    if (record.RoomType == RoomType::room_game) return Podium->ShowRooms();
    if (GameDonePrepare->Showed) CancelInvoke();
    GameDonePrepare->LeadOn(record);
}

void TavikGame::GetAdsBonus() {
    if (!_isSinglePlayer) _interface->AdsBonus();
}

void TavikGame::AdsBonus(const GameCommandDTO& bonus) {
    Podium->ApplyAdsBonus(bonus);
}

// The channel is left before loading of the menu starts.
void TavikGame::ExitToMainMenu() {
    Unsubscribe();
    LoadingScreen->Scene = scenes::kMainMenu;
    LoadingScreen->LounchLoading();
}

// The wish for another game and its length are written to the preferences before the table is
// left.
void TavikGame::OneMoreGame() {
    Managers::Preferences().OneMoreGame = true;
    Managers::Preferences().OneMoreGameType = _short;
    ExitToMainMenu();
}

void TavikGame::Unsubscribe() {
    // Leaving is possible before a channel exists, hence the test.
    if (_interface) _interface->Leave();
}

// Ends the game with a prepared score list that puts the main player at the given place.
// FinishGameWinPosition instead gives first place to a chosen seat.
void TavikGame::FinishGame(int place) {
    _interface->FinishGame(GameHelper::GetPrecalculatedScoreList(_position, place, _short));
}

void TavikGame::FinishGameWinPosition(int position) {
    _interface->FinishGame(GameHelper::GetPrecalculatedScoreList(position, 1, _short));
}

void TavikGame::DebugShowRooms() {
    Podium->ShowRooms();
}

}  // namespace tavik
