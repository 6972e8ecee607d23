/*
 * Serves the chip balance, the free refill, the advertisement reward and an always empty coin
 * balance. The amounts are worked out from times stored in the account when a request comes in, so
 * no timer runs. Even the plain balance requests may update those times and counters.
 */
#include "devserver/routes/Routes.h"

namespace tavik::devserver {
namespace {

/// Below the cap, free chips gather step by step until the player collects them.
constexpr int kRefillCap = 500;
constexpr int kRefillStep = 25;
constexpr std::chrono::seconds kRefillInterval(60);

constexpr int kAdChips = 50;
constexpr int kAdsPerRound = 3;
constexpr std::chrono::hours kAdRest(4);

int Collectable(const Account& me, DateTime now) {
    // Only whole steps count: 150 seconds give 2 steps, or 50 chips. Staked chips fill the cap
    // too, so with 460 in hand and none staked only 40 can be collected. The inner max keeps the
    // upper limit from falling below 0, as clamp requires.
    const std::int64_t gathered = (now - me.RefillFrom) / kRefillInterval * kRefillStep;
    return static_cast<int>(std::clamp<std::int64_t>(gathered, 0, std::max(kRefillCap - me.Chips - me.Staked, 0)));
}

Wire Balance(Account& me, DateTime now, int added) {
    // Time spent at or above the cap earns nothing, so gathering starts afresh from now.
    if (me.Chips >= kRefillCap) me.RefillFrom = now;
    // At 150 seconds this gives 30. Exactly on a step it gives the full 60, not 0.
    const auto untilNextStep = kRefillInterval - (now - me.RefillFrom) % kRefillInterval;
    return Wire::Object({
        {"amount", me.Chips},
        {"diff", added},
        {"refill", Collectable(me, now)},
        {"max", kRefillCap},
        {"seconds", std::chrono::ceil<std::chrono::seconds>(untilNextStep).count()},
    });
}

Response Collect(const Call& call, Account& me) {
    const DateTime now = call.State.Now();
    const int chips = Collectable(me, now);
    me.Chips += chips;
    // An attempt with nothing to collect leaves the start alone, so asking early does not cost the
    // time already waited.
    if (chips > 0) me.RefillFrom = now;
    return Balance(me, now, chips);
}

int AdsLeft(Account& me, DateTime now) {
    // The rest is counted from the last advertisement, and the counter is reset here when someone
    // asks. After 2 watched and four hours without one, 3 are left again.
    if (now - me.LastAd >= kAdRest) me.AdsWatched = 0;
    return kAdsPerRound - me.AdsWatched;
}

Response AdReward(Account& me, DateTime now, int added) {
    return Response::Data(Wire::Object({
        {"chips", me.Chips},
        {"chips_diff", added},
        {"ads_reward_value_chips", kAdChips},
        {"ads_reward_recharge", kAdRest.count()},
        {"ads_reward_last", me.LastAd},
        {"ads_reward_counter", AdsLeft(me, now)},
    }));
}

Response PayForAd(const Call& call, Account& me) {
    const DateTime now = call.State.Now();
    // Must run before the counter is raised, since it also clears a round that has expired.
    if (AdsLeft(me, now) <= 0) return Response::Refusal("no advertisement is left to pay for");
    ++me.AdsWatched;
    me.LastAd = now;
    me.Chips += kAdChips;
    return AdReward(me, now, kAdChips);
}

Response NoCoins(const Call&, Account&) {
    return Wire::Object({{"amount", 0}});
}

}  // namespace

void AddChipsRoutes(Routes& routes) {
    routes.SignedIn("GET /api/users/chips",
                    [](const Call& call, Account& me) { return Balance(me, call.State.Now(), 0); });
    routes.SignedIn("POST /api/users/recharge_chips", Collect);
    routes.SignedIn("GET /api/ads_reward",
                    [](const Call& call, Account& me) { return AdReward(me, call.State.Now(), 0); });
    routes.SignedIn("POST /api/ads_reward", PayForAd);
    routes.SignedIn("GET /api/users/coins", NoCoins);
    routes.SignedIn("POST /api/users/recharge_coins", NoCoins);
}

}  // namespace tavik::devserver
