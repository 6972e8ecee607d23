/*
 * Fetches the standings of one division and turns them into a flat list of rows for the scroller.
 * Opening first asks for the player's own rating, whose league and division then go to Set; the
 * division and league switches reach Set directly. Set alone requests standings, and the league
 * and division on show change only once its answer brings data, so a failed request leaves header
 * and rows as they were. Both requests share one busy flag, and neither starts while it is up.
 */
#include "accounts/hall/HallOfFameScreen.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/VirtualList.h"
#include "net/HttpWrapper.h"
#include "records/Rankings.h"

namespace tavik {

namespace {

using Kind = HallOfFameItemData::Kind;

constexpr float kRatingScale = 4000;
constexpr int kTopDivision = 4;
constexpr int kLongestSegment = 100;
constexpr float kRowsAboveOwn = 2.8f;

}  // namespace

void HallOfFameScreen::OnMessage(std::string_view message) {
    if (message == "OnOpened") OnOpened();
}

void HallOfFameScreen::OnOpened() {
    if (!_isBusy) {
        _data.clear();
        Scroller->Reload(0);
        SetBusy(true);
        ProgressSlider->SetFillAmount(0);
        Managers::Http().GetRating({*this, [this](const HttpResponseResult&, const UserRating* own) {
                                        // The flag has to drop before Set is called below, because
                                        // Set returns at once while it is up.
                                        SetBusy(false);
                                        if (!own) return;
                                        ProgressSlider->SetFillAmount(static_cast<float>(own->Rating) / kRatingScale);
                                        Set(static_cast<int>(*LeagueNamed(NameOf(own->League))), own->Division);
                                    }});
    }
    Managers::Analytics().SendHallOfFameOpenedEvent();
}

void HallOfFameScreen::NextDivision() {
    // Divisions count from 0 here and are shown plus one, so the top division, 4, reads as 5.
    if (_currentDivision < kTopDivision) Set(_currentLeague, _currentDivision + 1);
}

void HallOfFameScreen::PrevDivision() {
    if (_currentDivision > 0) Set(_currentLeague, _currentDivision - 1);
}

void HallOfFameScreen::SetLeague(int league) {
    Set(league, kTopDivision);
}

void HallOfFameScreen::Set(int league, int division) {
    if (_isBusy) return;
    SetBusy(true);
    Managers::Http().GetHallOfFame(league, division,
                                   {*this, [=, this](const HttpResponseResult&, const HallOfFameDTO* hall) {
                                        SetBusy(false);
                                        if (!hall) return;
                                        _currentLeague = league;
                                        _currentDivision = division;
                                        ShowHeader();
                                        LoadData(*hall);
                                    }});
}

void HallOfFameScreen::SetBusy(bool busy) {
    _isBusy = busy;
    Waiting->SetActive(busy);
    // With rows loaded the empty look is left alone; without them it takes turns with the waiting
    // sign.
    if (_data.empty()) Scroller->EmptyLook->SetActive(!busy);
}

void HallOfFameScreen::ShowHeader() const {
    DeivisionSwitcher->SetActive(TLeague{_currentLeague} != TLeague::tavik);
    Say(*DivisionLabel, {"MainMenu/HallOfFame/DivisionLabel", std::int64_t{_currentDivision} + 1});
    for (int league = 0; const auto& mark : LeagueMarks) mark->SetActive(league++ == _currentLeague);
}

std::vector<HallOfFameItemData> HallOfFameScreen::RowsOf(const HallOfFameDTO& hall, const std::string& ownId,
                                                         TLeague league) {
    std::vector<HallOfFameItemData> rows;
    const auto addRow = [&](const UserRating& player) {
        rows.push_back({player.Id == ownId ? Kind::Own : Kind::Other, player});
    };
    std::ranges::for_each(hall.Top, addRow);
    if (!hall.Top.empty()) {
        const std::int64_t lastUnlisted =
            hall.Segment.empty() ? hall.DivisionSize : std::int64_t{hall.Segment.front().DivisionRank} - 1;
        // If the top ends at rank 10 and the segment starts at 48, the last unlisted rank is 47
        // and the gap 37. With no segment the gap runs to the end of the division. Adjoining or
        // overlapping stretches give zero or less, and no row.
        const int gap = Saturate(lastUnlisted - hall.Top.back().DivisionRank);
        if (gap > 0) rows.push_back({.Type = Kind::Gap, .League = league, .Count = gap});
    }
    std::for_each_n(hall.Segment.begin(), std::min(CountOf(hall.Segment), kLongestSegment), addRow);
    return rows;
}

void HallOfFameScreen::LoadData(const HallOfFameDTO& hall) {
    _data = RowsOf(hall, Managers::Preferences().UserRating().Id, TLeague{_currentLeague});
    Scroller->Reload(CountOf(_data));
    // Searching from the end prefers the segment's row when the player is in the top as well.
    // Without a match ownRow becomes -1, so nothing is scrolled.
    const auto lastOwn = std::ranges::find(_data.rbegin(), _data.rend(), Kind::Own, &HallOfFameItemData::Type);
    const int ownRow = static_cast<int>(_data.rend() - lastOwn) - 1;
    if (ownRow > 0) Scroller->JumpTo(ownRow, kRowsAboveOwn);
}

}  // namespace tavik
