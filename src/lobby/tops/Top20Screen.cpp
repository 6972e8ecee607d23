/*
 * Fetches the top lists each time the screen is enabled and draws them once, when the screen has
 * been opened and a reply has come. The two can happen in either order, so both the reply and the
 * opening call TryShowTop20, which does nothing until it has both. A reply without tops leaves the
 * spinner showing.
 */
#include "lobby/tops/Top20Screen.h"

#include "accounts/countries/Flags.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/ui/Theme.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr Color kMedals[] = {theme::kGold, Color::Hex(0xC9D4DC), Color::Hex(0xD3925B)};

void Write(const Ref<Label>& label, int number, std::string_view prefix = {}) {
    if (label) label->SetText(fmt::format("{}{}", prefix, number));
}

}  // namespace

void Top20ItemView::Set(int place, const UserRating& item, int score) const {
    // Places count from 1: the third takes kMedals[2], the fourth falls back to the panel colour
    // and muted ink.
    const bool hasMedal = place >= 1 && place <= std::ssize(kMedals);
    Background->SetColor(hasMedal ? kMedals[place - 1] : theme::kPanel);
    if (Place) Place->SetColor(hasMedal ? theme::kInk : theme::kMuted);
    Write(Place, place);

    Portrait.ClearPicture();
    Portrait.LoadPicture(item.AvatarThumb());
    Portrait.SetLeague(item.League);
    ScreenName->SetText(item.Username());
    Country->SetSprite(FlagOf(item.Country));
    Write(Points, item.Rating);
    Write(Coins, item.Coins());
    Write(Medals, item.AchievementsCounter);
    // Only gains need a sign added: 12 becomes "+12", while -5 brings its own minus and 0 stays
    // "0".
    Write(ScoreDiff, score, score > 0 ? "+" : "");
}

void Top20Screen::GetTops() {
    Managers::Http().GetTop({*this, [this](const HttpResponseResult&, const TopsDTO* top) {
                                 if (!top) return;
                                 _top = *top;
                                 TryShowTop20();
                             }});
}

void Top20Screen::OnMessage(std::string_view message) {
    if (message == "OnOpened") OnOpened();
    if (message == "OnClosed") OnClosed();
}

void Top20Screen::OnOpened() {
    _isOpened = true;
    TryShowTop20();
    Managers::Analytics().SendTopOpenedEvent();
}

void Top20Screen::TryShowTop20() {
    // The exchange stands last so that the flag is raised only when the lists are about to be
    // drawn; placed earlier, a first call without data would block every later one.
    if (!_isOpened || !_top || std::exchange(_instantiatedTop20, true)) return;
    Spinner->SetActive(false);
    Fill(Top20, _top->RatingTopItems, {});
    Fill(TopDaily, _top->GetDailyTop());
    Fill(TopMountly, _top->GetMounthlyTop());
}

void Top20Screen::Fill(const List& list, const TemporaryTopDTO* top) {
    // A null top is drawn as an empty list, so its EmptyLook appears.
    top ? Fill(list, top->UserList, top->ScoreList) : Fill(list, {}, {});
}

void Top20Screen::Fill(const List& list, std::span<const UserRating> players, std::span<const int> scores) {
    list.EmptyLook->SetActive(players.empty());
    for (std::size_t i = 0; i < players.size(); ++i) {
        Top20ItemView& row = list.BuildRow(*list.Root);
        row.Owner().SetName(fmt::format("Place {}", i + 1));
        // Scores pair with players by index, and a player beyond the end of the scores gets 0. The
        // rating list passes no scores at all.
        row.Set(static_cast<int>(i) + 1, players[i], i < scores.size() ? scores[i] : 0);
    }
}

}  // namespace tavik
