/*
 * Lays out copies of the last trick's cards and slides them in over the darkened table, then back
 * towards the winner's side. SetCards fills the layout and fixes the rest point; Show and Hide
 * then run a tween whose length depends on where Mover stands, so that either can take over half
 * way. The input lock, the blackout and Mover are switched on and off together.
 */
#include "table/trick/LastTrickHelper.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"
#include "table/TableHost.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

constexpr float kTotalDuration = 0.24f;
constexpr float kBlackoutAlpha = 0.5f;
constexpr Vec3 kPeekPoint{0, 0, -500};

}  // namespace

void LastTrickHelper::SetCards(const CardList& cardValues, Anchor lastWinnerAnchor) {
    if (cardValues.empty()) return log::Error("SetCards zero");
    SetDefaultState();
    _lastWinnerAnchor = lastWinnerAnchor;

    for (const CardValue& value : cardValues) {
        const float under = value.Option == TavikOption::PutUnder ? kPutUnderDepth : 0;
        // Seat() 3 gives 10 - 6 = 4, nearer than the 10 of Seat() 0; put under, the same card gets
        // 12 and lies behind it.
        const float depth = 10 - 2 * static_cast<float>(value.Seat()) + under;
        Card& card = Card::TakePlayed(value, *Positions[TableHost::Current().SideOf(value.Status)]);
        card.Owner().SetLocalPosition({0, 0, depth});
        _cards.emplace_back(card);
    }
}

void LastTrickHelper::Show() {
    if (_cards.empty()) return FastHide();
    for (const Ref<Card>& card : _cards) card->PrepareCloseUp();
    // While a tween still runs, Mover and the blackout go on from where they are, so a reversal
    // does not jump.
    if (!_sequence.IsPlaying()) {
        Blackout->SetColor(kClear);
        Mover->SetPosition(RestPoint());
    }
    SetShown(true);

    const float duration = ShareOfWayOut() * kTotalDuration;
    _sequence = NewSequence()
                    .Join(LocalMove(Mover, kPeekPoint, duration).Ease(ease::InOutCubic))
                    .Join(Fade(Blackout, kBlackoutAlpha, duration));
}

void LastTrickHelper::Hide() {
    // A trick completed during the peek has closed it already.
    if (_cards.empty() || !Mover->IsActive()) return FastHide();

    const float duration = (1 - ShareOfWayOut()) * kTotalDuration;
    _sequence = NewSequence()
                    .Join(LocalMove(Mover, RestPoint(), duration))
                    .Join(Fade(Blackout, 0, duration))
                    .OnComplete([this] { SetShown(false); });
}

void LastTrickHelper::FastHide() {
    _sequence.Kill();
    SetShown(false);
}

void LastTrickHelper::SetDefaultState() {
    FastHide();
    ReturnCardsToPool();
}

void LastTrickHelper::SetShown(bool shown) {
    GamePlayLockCollider->SetActive(shown);
    Blackout->SetActive(shown);
    Mover->SetActive(shown);
}

Vec3 LastTrickHelper::RestPoint() const {
    return MoverPositions[_lastWinnerAnchor]->Position();
}

float LastTrickHelper::ShareOfWayOut() const {
    // Only x and y count, as the peek point differs from the middle in z alone. Half way gives
    // 0.5, so Show and Hide would each take 0.12 s from there. The rest point must lie off the
    // origin, being the divisor.
    return Clamp01(Mover->Position().XY().Length() / RestPoint().XY().Length());
}

}  // namespace tavik
