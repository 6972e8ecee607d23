#pragma once

#include <optional>
#include <string>

#include "lobby/SceneInstance.h"
#include "lobby/waiting/WaitingScreen.h"

namespace tavik {

class GameCommandDTO;
class Label;
struct JoinResultDTO;

/// Where the players of a custom room wait for their game. It is given its room while hidden, and joins it when shown.
class RoomView : public WaitingScreen, public SceneInstance<RoomView> {
public:
    Ref<Label> NameLabel;
    Ref<Label> BidLabel;
    Ref<Label> DescriptionLabel;
    Ref<Node> ReadyButton;
    /// Takes the button's place once the player has confirmed.
    Ref<Node> WaitingLabel;
    Ref<Node> BlockUI;

    /// Empty when it has no room.
    const std::string& RoomId() const { return _roomId; }
    /// The game has started, and the screen is on its way to the table.
    bool IsLaunching() const { return _lounched; }
    /// The table may turn back to a new menu before the hand-over has ended.
    bool GivesWay() const { return IsLaunching(); }

    void SetRoomId(std::string roomName, std::optional<std::string> passCode, int chipsBet, std::string roomId);
    void Confirm();
    void Invite();
    void DebugStart();
    void GetUpdateRoom();
    /// The owner's leaving closes the room.
    void LeaveRoom();
    /// Without going back in the menu: the caller has the next room ready.
    void LeaveRoomSilent();

    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void Unsubscribe() override;
    void OnPlayerJoined(const GameCommandDTO& command);
    void OnUpdateState(const GameCommandDTO& command);
    void OnPlayerKick(const GameCommandDTO& command);
    void OnGameStart(const GameCommandDTO& command);
    void OnGameStop();
    void OnError();
    void OnJoinResult(const JoinResultDTO& result);

    /// Takes the room's name and bet from the command, shows it, and launches its game if that has begun.
    void Follow(const GameCommandDTO& command);
    /// False if the player is not in the room any more, and so has left the screen.
    bool ShowRoom(const GameCommandDTO& command);
    void UpdateButtons();
    void UpdateDescription(const GameCommandDTO& command);
    /// Whether the player has one of the seats.
    bool UpdateUserList(const GameCommandDTO& command);

    void LeaveChannel();
    void GoBack();
    void Launch(const std::string& gameId);

    std::string _roomId;
    std::string _uid;
    std::string _roomname;
    std::optional<std::string> _passcode;
    bool _isMasterView = false;
    int _mainPosition = -1;
    int _chipsBet = 0;
    bool _lounched = false;
};

/// On a canvas of its own.
RoomView& BuildRoomView(Node& scene, MenuAnimator& menu);

}  // namespace tavik
