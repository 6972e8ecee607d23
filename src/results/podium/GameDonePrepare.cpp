/*
 * Fills the bands that tell how a game ended and leads on to the screen that follows. A setter
 * writes the texts from the record, and ShowPrepare or ShowImmediately then brings the band in.
 * LeadOn reads the ending, fills the promotion panel if there is one and hands over to it or to
 * the podium. Showed decides how: MarkShown sets it on the first showing and nothing here clears
 * it.
 */
#include "results/podium/GameDonePrepare.h"

#include "accounts/promo/PromoSeriesView.h"
#include "base/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Localize.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/GameDonePrepareAnimations.h"
#include "results/podium/PodiumTotal.h"
#include "results/podium/PodiumWords.h"

namespace tavik {

void GameDonePrepare::SetGameDonePrepare(const GameCommandDTO& record) {
    const FinalRecord game(record);
    SetTitle(game);
    Say(*Congratulations, podium::PlaceDescription(game.OwnPlace()));
}

void GameDonePrepare::SetGameDonePromoStart(const GameCommandDTO& record) {
    const FinalRecord game(record);
    SetTitle(game);
    PromoSeriesView->Set(game.After(game.OwnSeat()));
    Say(*Congratulations, podium::PromoStarted(game.After(game.OwnSeat())));
}

void GameDonePrepare::SetGameDonePromoWin(const GameCommandDTO& record) {
    const FinalRecord game(record);
    SetTitle(game);
    // Without a change of league or division only the title is written; the message and the prize
    // keep what they held.
    if (!game.HasJumped(game.OwnSeat())) return;

    const UserRating& before = game.Before(game.OwnSeat());
    const UserRating& after = game.After(game.OwnSeat());
    // The league is compared first, so a new league gets the league message even if the division
    // differs as well.
    Say(*Congratulations, after.League != before.League ? podium::LeagueWon(after) : podium::DivisionWon(before));
    podium::SetLeague(after, *LeagueMark, *LeagueName, *DivisionName);
}

void GameDonePrepare::SetGameDonePromoLose(const GameCommandDTO& record) {
    const FinalRecord game(record);
    SetTitle(game);
    const UserRating& player = game.After(game.OwnSeat());
    Say(*Congratulations, podium::PromoLost(player.Username()));
    podium::SetLostSeries(*PromoSeriesView, player.PromoDTO);
}

void GameDonePrepare::ShowPrepare() {
    // A second call ends here, before Opening is raised again and the entrance replayed.
    if (!MarkShown("ShowPrepare")) return;
    Opening.Raise();
    Animations->Show();
}

// Raises no Opening and plays no entrance, unlike ShowPrepare. The hand-overs below use it for a
// panel that replaces a band already widened to its shape.
void GameDonePrepare::ShowImmediately() {
    if (MarkShown("ShowImmediately")) Animations->ShowImmediately();
}

void GameDonePrepare::ToPodium() {
    Note("ToPodium");
    Animations->ToPodium({*Podium, &PodiumTotal::ShowAfterLoading});
}

void GameDonePrepare::ToPromoStart() {
    Note("ToPromoStart");
    // BuildStarted builds its panel with the same band. If the two differed, the picture would
    // jump when the panel takes over.
    Animations->ToPanel(kPromoStartBand, {*GameDonePromoStart, &GameDonePrepare::ShowImmediately});
}

void GameDonePrepare::ToPromoWin() {
    Note("ToPromoWin");
    Animations->ToPanel(kPromoEndBand, {*GameDonePromoWin, &GameDonePrepare::ShowImmediately});
}

void GameDonePrepare::ToPromoLose() {
    Note("ToPromoLose");
    Animations->ToPanel(kPromoEndBand, {*GameDonePromoLose, &GameDonePrepare::ShowImmediately});
}

// Showed tells whether a band is on screen that can be widened; if not, the next screen makes its
// own entrance. A panel is filled before either call, because both may put it on screen.
void GameDonePrepare::LeadOn(const GameCommandDTO& record) {
    switch (FinalRecord(record).OwnEnding()) {
        case FinalRecord::Ending::Podium: return Showed ? ToPodium() : Podium->Show();
        case FinalRecord::Ending::PromoStart:
            GameDonePromoStart->SetGameDonePromoStart(record);
            return Showed ? ToPromoStart() : GameDonePromoStart->ShowPrepare();
        case FinalRecord::Ending::PromoWin:
            GameDonePromoWin->SetGameDonePromoWin(record);
            return Showed ? ToPromoWin() : GameDonePromoWin->ShowPrepare();
        case FinalRecord::Ending::PromoLose:
            GameDonePromoLose->SetGameDonePromoLose(record);
            return Showed ? ToPromoLose() : GameDonePromoLose->ShowPrepare();
    }
}

void GameDonePrepare::SetTitle(const FinalRecord& game) {
    Say(*ResultTitle, podium::ResultTitle(game.OwnPlace()));
}

bool GameDonePrepare::MarkShown(std::string_view how) {
    // The exchange sets the flag and yields its old value: false on the first call, which goes on,
    // and true on later ones, which are refused.
    if (std::exchange(Showed, true)) return false;
    Note(how);
    return true;
}

void GameDonePrepare::Note(std::string_view action) const {
    log::Info("{} {}", action, Owner().Name());
}

}  // namespace tavik
