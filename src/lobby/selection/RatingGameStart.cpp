#include "lobby/selection/RatingGameStart.h"

#include "base/Log.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"
#include "lobby/Gate.h"
#include "lobby/channels/AutoRoomChannel.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/rooms/RoomView.h"
#include "lobby/singleplayer/Singleplayer.h"
#include "lobby/waiting/AutoRoomPrepare.h"
#include "net/GameRecords.h"
#include "net/HttpWrapper.h"

namespace tavik {

void RatingGameStart::PrepareRatingGame(bool isShort) {
    if (IsNewGameAlowed(isShort)) Managers::Http().JoinRatingGame(isShort, {*this, &RatingGameStart::OnJoined});
}

bool RatingGameStart::IsNewGameAlowed(bool isShort) {
    if (!CheckServerAccess() || !Managers::Preferences().HasUserRating()) return false;
    if (!IsNewcomer()) return true;
    Popups().ShowPopup(PopupType::TutorialNewbie, PopupTutorialNewbieArgs{{}, RoomType::rating_game, isShort});
    return false;
}

void RatingGameStart::OnJoined(const HttpResponseResult& result, const JoinGameResult* game) const {
    if (!game) return ShowRefusal(result, {error_code::kNoChipsForGame, error_code::kMaintenance});
    // Without a room or a game to follow, the player would wait in an empty room or load a table of nobody's.
    if (game->RoomId.empty()) return log::Warning("The answer to joining a rating game names no room");
    Managers::Analytics().SendStartRankedGameEvent();
    AutoRoomPrepare* waitingRoom = AutoRoomPrepare::Instance();
    if (!waitingRoom) return;
    if (game->Server == "auto_room") {
        if (IsInCustomRoom()) return GiveUpSearch(game->RoomId);
        waitingRoom->SetRoomId(game->RoomId);
        MenuAnimator->SelectGameToPrepareGame();
    } else if (game->Server == "gameplay") {
        waitingRoom->StartGame(game->RoomId);
    }
}

// An invitation may have taken the player to a custom room while the answer was on its way.
bool RatingGameStart::IsInCustomRoom() {
    const RoomView* customRoom = RoomView::Instance();
    return customRoom && !customRoom->RoomId().empty();
}

// A place in a search that nobody follows would seat the player in a rating game.
void RatingGameStart::GiveUpSearch(const std::string& roomId) {
    AutoRoomChannel* search = AutoRoomChannel::Instance();
    if (!search) return;
    search->Join(roomId);
    search->Leave();
}

void RecoverGameButton::SetCurrentGame(const std::optional<std::string>& gameId) {
    if (gameId) _recoverGameid = *gameId;
    SetActive(gameId.has_value());
}

void RecoverGameButton::RecoverGame() {
    if (CheckServerAccess()) Managers::Http().RecoverGame(_recoverGameid, {*this, &RecoverGameButton::OnRecovered});
}

void RecoverGameButton::OnRecovered(const HttpResponseResult&, bool success) const {
    if (!success) return SetActive(false);
    log::Info("GameRecovered");
    Managers::Preferences().SetGameId(_recoverGameid);
    LoadingScreenWithoutLoading->LounchLoading();
}

}  // namespace tavik
