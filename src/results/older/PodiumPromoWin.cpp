/*
 * Fills and plays the panels that precede the podium. One of the SetInfo methods writes the
 * picture and message, then Show or ShowImmediately plays an entrance clip. When a panel leaves,
 * an event in its hide clip calls back into the component, which opens either another panel or the
 * podium itself.
 */
#include "results/older/PodiumPromoWin.h"

#include "engine/Node.h"
#include "engine/motion/Clip.h"
#include "engine/widgets/Localize.h"
#include "results/older/PodiumView.h"
#include "results/podium/FinalRecord.h"
#include "results/podium/PodiumWords.h"

namespace tavik {
namespace {

// SetResultPicture singles out the first place alone, so a lost series may pass the last one for
// its picture.
constexpr int kFirstPlace = 1, kLastPlace = kSeatCount;

}  // namespace

void PodiumPromoWin::SetInfoLoading(int place) {
    SetResultPicture(*VictoryImage, place);
    Say(*Congratulations, podium::PlaceDescription(place));
}

void PodiumPromoWin::SetInfoStart(int ownSeat, const GameCommandDTO& record) {
    const FinalRecord game(record, ownSeat);
    const UserRating& player = game.After(ownSeat);
    SetResultPicture(*VictoryImage, game.OwnPlace());
    // Exactly one of the two strips stays on: type 0 shows the division series, any other the
    // league series.
    PromoViewLeague->SetActive(player.PromoDTO.PromoType != 0);
    PromoViewDivision->SetActive(player.PromoDTO.PromoType == 0);
    Say(*Congratulations, podium::PromoStarted(player));
}

void PodiumPromoWin::SetInfoWin(int ownSeat, const GameCommandDTO& record) {
    const FinalRecord game(record, ownSeat);
    SetResultPicture(*VictoryImage, kFirstPlace);
    // Without a change of league or division there is no prize to name, so the message and league
    // mark keep what they had.
    if (!game.HasJumped(ownSeat)) return;

    const UserRating& before = game.Before(ownSeat);
    const UserRating& after = game.After(ownSeat);
    // A new division is announced with the rating from before the game, a new league with the one
    // after it. The division is compared first, so a jump that changes both counts as a division
    // won.
    Say(*Congratulations, after.Division != before.Division ? podium::DivisionWon(before) : podium::LeagueWon(after));
    podium::SetLeague(after, *LeagueMark, *LeagueName, *DivisionLabel);
}

void PodiumPromoWin::SetInfoLose(const UserItem& player, PromoParams series) {
    SetResultPicture(*VictoryImage, kLastPlace);
    Say(*Congratulations, podium::PromoLost(player.Username));
    podium::SetLostSeries(*PromoView, std::move(series));
}

void PodiumPromoWin::Show() {
    // The latch is shared with ShowImmediately, so whichever comes second neither plays a clip nor
    // raises the event.
    if (std::exchange(Showed, true)) return;
    Opening.Raise();
    PlayClip(ShowClip);
}

void PodiumPromoWin::ShowImmediately() {
    if (!std::exchange(Showed, true)) PlayClip(ShowImmediatelyClip);
}

void PodiumPromoWin::ShowPodium() {
    Podium->ShowPromo();
}

void PodiumPromoWin::PlayClip(const char* clip) {
    Animation->Play(clip);
}

}  // namespace tavik
