#pragma once

#include <string>

#include "lobby/SceneInstance.h"
#include "lobby/waiting/WaitingScreen.h"

namespace tavik {

struct RoomDTO;

/// The waiting room of a rating game. It joins its matchmaking room each time it is shown.
class AutoRoomPrepare : public WaitingScreen, public SceneInstance<AutoRoomPrepare> {
public:
    void SetRoomId(std::string roomId) { _roomId = std::move(roomId); }
    void StartGame(const std::string& gameId);
    void GetUpdateRoom() const;
    void Leave();
    /// The game has started, and the screen is on its way to the table.
    bool IsLaunching() const { return _loadingStarted; }
    /// The table may turn back to a new menu before the hand-over has ended.
    bool GivesWay() const { return IsLaunching(); }
    /// Each starts the hand-over, once, to whatever game is stored.
    void LounchLoadingScreen();
    void LounchGamePlayWithoutLoading() { LounchLoadingScreen(); }

    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void Unsubscribe() override;
    void UpdateSeats(const RoomDTO& room);

    std::string _roomId;
    bool _loadingStarted = false;
};

}  // namespace tavik
