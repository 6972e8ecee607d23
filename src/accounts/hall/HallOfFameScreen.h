#pragma once

#include "accounts/hall/HallOfFameItemView.h"

namespace tavik {

class Graphic;
class VirtualList;
struct HallOfFameDTO;

/// The leaderboard of one division: its top, and the stretch around the player. It serves one request at a time.
class HallOfFameScreen : public Component {
public:
    static constexpr float kRowHeight = 80;

    Ref<VirtualList> Scroller;
    /// The player's rating on the scale of all leagues.
    Ref<Graphic> ProgressSlider;
    /// By league; that of the league on show is active.
    std::vector<Ref<Node>> LeagueMarks;
    Ref<Label> DivisionLabel;
    Ref<Node> DeivisionSwitcher;
    /// Active while a request runs.
    Ref<Node> Waiting;

    /// Loads the player's own division.
    void OnOpened();
    void NextDivision();
    void PrevDivision();
    /// At its highest division.
    void SetLeague(int league);
    void Set(int league, int division);
    void FillCell(HallOfFameItemView& cell, int index) const { cell.SetData(_data.at(index)); }

    /// The top, a gap row if there are players between it and the segment, and the segment.
    static std::vector<HallOfFameItemData> RowsOf(const HallOfFameDTO& hall, const std::string& ownId, TLeague league);

    void OnMessage(std::string_view message) override;

private:
    void SetBusy(bool busy);
    void ShowHeader() const;
    void LoadData(const HallOfFameDTO& hall);

    std::vector<HallOfFameItemData> _data;
    int _currentLeague = 3;
    int _currentDivision = 1;
    bool _isBusy = false;
};

}  // namespace tavik
