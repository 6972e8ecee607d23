#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "lobby/rooms/RoomJoinItemView.h"

namespace tavik {

class LoadingScreenLogic;
class MenuAnimator;
class VirtualList;
struct HttpResponseResult;

/// The rows of the room list, as the source of its cells.
class RoomJoinPanel : public Component {
public:
    static constexpr float kCellHeight = 160;

    Ref<VirtualList> Scroller;

    void ReloadData(std::vector<RoomJoinItemData> rows);
    void Clear() { ReloadData({}); }
    int NumberOfCells() const { return static_cast<int>(_data.size()); }
    void FillCell(RoomJoinItemView& cell, int index) const { cell.SetData(_data.at(index)); }

private:
    std::vector<RoomJoinItemData> _data;
};

/// The list of custom rooms: the player's own games and rooms first, then those that are open.
class RoomJoin : public Component {
public:
    Ref<tavik::MenuAnimator> MenuAnimator;
    Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;
    Ref<RoomJoinPanel> JoinPanel;
    Ref<Node> EmptyState;
    /// Shown while the list is being fetched.
    Ref<Node> Spinner;

    void Refresh();
    /// If the room asks for a pass code, the pad grows from `sourceRect`.
    void Join(const RoomInfo& room, Node& sourceRect);

    void OnEnable() override;

private:
    void OnRoomList(const HttpResponseResult& result, const RoomListDTO& list);
    std::vector<RoomJoinItemData> RowsOf(const RoomListDTO& list);
    void EnterGame(const std::string& gameId);
    void EnterRoom(const RoomInfo& room, const std::string& passCode);
    void SetBusy(bool busy);

    std::string _uid;
    bool _isBusy = false;
    bool _lounched = false;
};

/// Fills the menu's panel for it.
RoomJoin& BuildRoomJoin(MenuAnimator& menu, LoadingScreenLogic& loading);

}  // namespace tavik
