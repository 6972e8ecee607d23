/*
 * Asks the server for the chip refill, shows it as an offer or a countdown, and claims it on a
 * press. Replies that carry chips, from a read or from a claim, end in TryShowChips, which cancels
 * the pending re-read and stops the timer before choosing the next state. The timer's TimeOut and
 * a delayed Invoke lead back to UpdateChips, so the display renews itself. ChipsBalance stands
 * apart from this loop and follows the currency manager's event.
 */
#include "lobby/chips/RechargeButton.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/SignInState.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/TimerTranslated.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "net/HttpWrapper.h"
#include "store/chips/CoinsSpawner.h"
#include "store/chips/CurrencyCounter.h"

namespace tavik {
namespace {

constexpr int kCoinsOneByOne = 10, kChipsPerFurtherCoin = 20;
constexpr float kBurstSeconds = 0.6f;
constexpr float kRereadDelay = 3;
constexpr float kLongestWait = 30 * 24 * 3600;

}  // namespace

void RechargeButton::Start() {
    Timer->TimeOut.Subscribe(*this, &RechargeButton::UpdateChips);
    if (Managers::SignIn().IsAuthorized()) return UpdateChips();
    Managers::SignIn().PassedAuthorization.Subscribe(*this, &RechargeButton::UpdateChips);
}

// While the strip was away its countdown stood still and replies were dropped.
void RechargeButton::OnEnable() {
    // Until the first disable this does nothing, which leaves the first request to Start.
    if (_wasHidden && Managers::SignIn().IsAuthorized()) UpdateChips();
}

void RechargeButton::UpdateChips() {
    Managers::Http().GetChips({*this, [this](const HttpResponseResult&, const CurrencyDTO* chips) {
                                   if (chips) TryShowChips(*chips);
                               }});
}

void RechargeButton::TryShowChips(const CurrencyDTO& chips) {
    if (!Container || !Owner().IsActiveInHierarchy()) return;
    // Without this, a re-read planned by an earlier reply would still fire beside the one planned
    // below.
    CancelInvoke(&RechargeButton::UpdateChips);
    Timer->Stop();

    // With Max 1000 and Refill 200, an Amount of 500 offers 200 and counts down, 900 offers the
    // remaining 100 under the title, and 1000 hides the button. The sum is 64-bit so that large
    // balances cannot overflow.
    const bool staysBelowCap = std::int64_t{chips.Amount} + chips.Refill < chips.Max;
    const int offered = staysBelowCap ? chips.Refill : Saturate(std::int64_t{chips.Max} - chips.Amount);
    const bool isOffered = chips.Refill > 0 && offered > 0;
    const bool countsDown = isOffered && staysBelowCap;
    const float seconds = std::clamp(chips.Seconds, 0.0f, kLongestWait);

    Container->SetActive(isOffered);
    if (isOffered) RefillLabel->SetText(std::to_string(offered));
    Animator->SetBool("show_title", !countsDown);
    if (countsDown) return CountDown(seconds);
    Timer->Hide();
    // Staying below the cap without counting down means Refill is zero or less, so the server is
    // asked again a second after the wait. At the cap no re-read is planned.
    if (staysBelowCap) Invoke(&RechargeButton::UpdateChips, seconds + 1);
}

void RechargeButton::CountDown(float seconds) {
    // 2.3 seconds becomes 4: rounded up to 3, plus one, so TimeOut does not ask before the
    // reported wait is over.
    Timer->SetTimeLeft(std::chrono::seconds(std::lround(std::ceil(seconds)) + 1));
    Timer->Run();
}

void RechargeButton::RechargeChips() {
    // Further presses are ignored until the reply, which clears the flag even when it brings no
    // chips.
    if (std::exchange(_isBusy, true)) return;
    Managers::Http().RechargeChips({*this, [this](const HttpResponseResult&, const CurrencyDTO* chips) {
                                        if (chips) OnRecharged(*chips);
                                        _isBusy = false;
                                    }});
}

void RechargeButton::OnRecharged(const CurrencyDTO& chips) {
    if (chips.Diff > 0) {
        SpawnCurrency(CoinsFor(chips.Diff));
        // An Amount of 1200 with a Diff of 200 counts up from 1000.
        CurrencyCounter->Launch(Saturate(std::int64_t{chips.Amount} - chips.Diff), chips.Amount);
    }
    TryShowChips(chips);
    Invoke([] { Managers::Currency().CurrencyRecharged(); }, kRereadDelay);
}

int RechargeButton::CoinsFor(int gain) {
    // A gain of 10 shows 10 chips, and 50 shows 10 + 40 / 20 = 12.
    return gain <= kCoinsOneByOne ? gain : kCoinsOneByOne + (gain - kCoinsOneByOne) / kChipsPerFurtherCoin;
}

void RechargeButton::SpawnCurrency(int count) const {
    CoinsSpawner::Fly(CurrencySource, CurrencyDestination, count, kBurstSeconds);
}

void RechargeButton::PlayAnimations(int count) {
    for (int i = 0; i < count; ++i) {
        // The holder travels while the chip inside it bobs and grows, so the two movements do not
        // overwrite each other's position.
        Node& holder = AnimationsRoot->AddChild().SetPosition(CurrencySource->Position());
        Node& chip = holder.AddChild().SetSize(CurrencyDestination->Size());
        chip.Add<Image>(Sprite::Art("chips/chip"));
        Play(Together(Move(holder, CurrencyDestination->Position(), 1), Scale(chip, 1.133f, 1),
                      Chain(LocalMoveY(chip, 50, 0.5f), LocalMoveY(chip, 0, 0.5f)))
                 .Ease(ease::Smooth)
                 .Delay(0.1f * static_cast<float>(i))
                 .OnComplete([&holder] { holder.Destroy(); }));
    }
}

void ChipsBalance::OnEnable() {
    const UserPreferenceManager& preferences = Managers::Preferences();
    // The event reports changes, so the current value is written here first.
    if (preferences.HasUserRating()) ChipsChanged(preferences.UserRating().Chips(), true);
    Managers::Currency().OnChipsChanged.Subscribe(*this, &ChipsBalance::ChipsChanged);
}

void ChipsBalance::OnDisable() {
    if (IsLive()) Managers::Currency().OnChipsChanged.Unsubscribe(*this);
}

void ChipsBalance::ChipsChanged(int value, bool updateVisible) const {
    if (updateVisible) ValueText->SetText(std::to_string(value));
}

}  // namespace tavik
