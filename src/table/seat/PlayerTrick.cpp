/*
 * Drives the bid badge through one flag of its node's Animator, which shows and hides it, while
 * the texts and colours are set directly.
 */
#include "table/seat/PlayerTrick.h"

#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/motion/Animator.h"

namespace tavik {

void PlayerTrick::SetTrick(int ordered, int taken) {
    if (ordered == kNoBid) return Hide();
    Animator().SetBool(kOpen, true);

    const bool bidding = ordered == kBidding;
    const auto text = [bidding](int count) { return bidding ? "..." : count == 0 ? "-" : std::to_string(count); };
    OrderedValue->SetText(text(ordered));
    TakenValue->SetText(text(taken));

    // With a bid of 3, two tricks give Yellow, three Green and four Red; during the bidding the
    // count is not compared.
    const Look& look = bidding || taken == ordered ? Green : taken < ordered ? Yellow : Red;
    TakenBackground->SetColor(look.Background);
    TakenValue->SetColor(look.Value);
    if (TakenLabel) TakenLabel->SetColor(look.Label);
}

void PlayerTrick::Hide() {
    Animator().SetBool(kOpen, false);
}

bool PlayerTrick::IsOpen() const {
    return Animator().GetBool(kOpen);
}

Animator& PlayerTrick::Animator() const {
    return *Owner().Get<tavik::Animator>();
}

}  // namespace tavik
