/*
 * Joins the matchmaking room, mirrors its state onto the seats and hands over to the game scene
 * when the room reports a created game. OnEnable joins and subscribes, channel events drive
 * UpdateSeats, and StartGame or Leave ends the wait. _loadingStarted marks the point of no return:
 * it stops a second hand-over, a new join and a late Leave.
 */
#include "lobby/waiting/AutoRoomPrepare.h"

#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "lobby/channels/AutoRoomChannel.h"
#include "lobby/menu/MenuAnimator.h"
#include "lobby/waiting/WaitingItem.h"

namespace tavik {
namespace {

constexpr int kGameCreated = 1;

}  // namespace

void AutoRoomPrepare::OnAdded() {
    // A duplicate takes its whole parent node with it, not just its own.
    if (!BecomeInstance()) Owner().Parent()->Destroy();
}

void AutoRoomPrepare::OnEnable() {
    AutoRoomChannel* channel = AutoRoomChannel::Instance();
    if (_roomId.empty() || _loadingStarted || !channel) return;
    for (const Ref<WaitingItem>& seat : Seats) {
        seat->SetInitState();
        seat->SetEmptyState();
    }
    channel->Join(_roomId);
    Managers::Currency().JoinRatingGame();
    Subscribe();
}

void AutoRoomPrepare::Subscribe() {
    auto& events = AutoRoomChannel::Events();
    // GameStart is subscribed here and again below, so one event may reach StartGame twice; the
    // second call stores the same id and stops at _loadingStarted.
    for (auto* changed : {&events.PlayerJoined, &events.PlayerLeft, &events.GameStart, &events.UpdateRoom}) {
        changed->Subscribe(*this, &AutoRoomPrepare::UpdateSeats);
    }
    events.GameStart.Subscribe(*this, [this](const RoomDTO& room) { StartGame(room.CreatedGameId); });
    events.RoomStop.Subscribe(*this, &AutoRoomPrepare::Leave);
    events.Error.Subscribe(*this, &AutoRoomPrepare::Leave);
    events.JoinResult.Subscribe(*this, [this](const JoinResultDTO& result) {
        if (!result.Success) Leave();
    });
}

void AutoRoomPrepare::Unsubscribe() {
    AutoRoomChannel::Events().Unsubscribe(*this);
}

void AutoRoomPrepare::UpdateSeats(const RoomDTO& room) {
    for (std::size_t i = 0; i < Seats.size(); ++i) {
        i < room.Players.size() ? Seats[i]->SetFullState(room.Players[i]) : Seats[i]->SetEmptyState();
    }
    if (room.GameState == kGameCreated) StartGame(room.CreatedGameId);
}

void AutoRoomPrepare::StartGame(const std::string& gameId) {
    Managers::Preferences().SetGameId(gameId);
    LounchLoadingScreen();
}

void AutoRoomPrepare::LounchLoadingScreen() {
    // Raised before SetActive below, so that the OnEnable it sets off does not join the room
    // again.
    if (std::exchange(_loadingStarted, true)) return;
    if (!Owner().IsActive()) {
        // A game that was already running: there is nobody to show, but the wait needs its loading screen.
        for (const Ref<WaitingItem>& seat : Seats) seat->SetActive(false);
        Owner().SetAnchoredPosition({}).SetActive(true);
    }
    HandOver();
}

void AutoRoomPrepare::GetUpdateRoom() const {
    if (const AutoRoomChannel* channel = AutoRoomChannel::Instance()) channel->GetUpdateRoom();
}

void AutoRoomPrepare::Leave() {
    // Sliding back now would hide the screen that is about to load the game.
    if (_loadingStarted) return;
    Managers::Currency().LeaveRatingGame();
    // Unsubscribes before leaving the channel, so that nothing the channel reports on the way out
    // calls Leave again.
    Unsubscribe();
    if (AutoRoomChannel* channel = AutoRoomChannel::Instance()) channel->Leave();
    MenuAnimator->PreparGameToSelectGame();
}

void AutoRoomPrepare::OnApplicationPause(bool paused) {
    // Events may have been missed while the application was paused, so the room's state is asked
    // for afresh.
    if (!paused && IsActiveAndEnabled()) GetUpdateRoom();
}

}  // namespace tavik
