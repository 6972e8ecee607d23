/*
 * Tests the button that refills the chips: what it offers, when it asks for the balance again and
 * how it collects. Answer prepares the server's reply, and the recorded requests tell how often
 * the server was asked. Balance has to be declared before Logic, because the button is built from
 * its parts.
 */
#include "core/ui/Kit.h"
#include "lobby/MenuFixture.h"
#include "lobby/chips/RechargeButton.h"

namespace tavik {
namespace {

constexpr const char* kChips = "/api/users/chips";
constexpr const char* kRecharge = "/api/users/recharge_chips";

class RechargeTest : public MenuFixture {
protected:
    void Answer(const char* path, int amount, int refill, int diff = 0) {
        Server->Answer(path, fmt::format(R"({{"amount": {}, "refill": {}, "diff": {}, "max": 100, "seconds": 9.2}})",
                                         amount, refill, diff));
    }
    /// How many more times the balance is asked for in so many seconds.
    std::size_t RequestsWithin(double seconds) {
        Server->Requests.clear();
        Run(seconds);
        return Server->RequestsTo(kChips).size();
    }

    ui::ChipsView Balance = ui::Chips(Menu.Popups);
    RechargeButton& Logic = BuildRechargeButton(Balance.Root, Balance.Amount, Balance.Icon.Owner(), Menu.Popups);
};

TEST_F(RechargeTest, OffersWhatFitsUnderTheCapAndAsksAgainWhileMoreIsToCome) {
    // The offer is the refill cut to the room under the maximum of 100: 90 with 15 offers 10, and
    // 120 offers nothing. The balance is asked for again where amount and refill together stay
    // under 100, as with 90 and 5.
    const struct {
        int Amount, Refill;
        const char* Shown;
        std::size_t Requests;
    } cases[] = {
        {100, 0, "", 0}, {90, 0, "", 1}, {90, 5, "+\n5\n0m 11s", 1}, {90, 15, "+\n10\nfree", 0}, {120, 15, "", 0},
    };
    Run(0.1);
    for (const auto& [amount, refill, shown, requests] : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", amount, refill));
        Answer(kChips, amount, refill);
        Logic.UpdateChips();
        Run(0.1);
        EXPECT_EQ(View.Sees("Refill") ? View.Text("Refill") : "", shown);
        // The next request has to fall into the two seconds after these ten, not earlier.
        EXPECT_EQ(RequestsWithin(10), 0u);
        EXPECT_EQ(RequestsWithin(2), requests);
    }
}

TEST_F(RechargeTest, CollectsOnceAndCountsTheBalanceUp) {
    Answer(kChips, 90, 15);
    Answer(kRecharge, 100, 0, 10);
    View.Until("Refill");
    EXPECT_EQ(Balance.Amount.Text(), "90");
    // Runs just ahead of the tap, so of two attempts one request may go out.
    Logic.RechargeChips();
    View.Tap("Refill");
    EXPECT_EQ(Server->RequestsTo(kRecharge).size(), 1u);
    Run(2);
    EXPECT_EQ(Balance.Amount.Text(), "100");
    EXPECT_FALSE(View.Sees("Refill"));
    EXPECT_EQ(RechargeButton::CoinsFor(50), 12);
}

}  // namespace
}  // namespace tavik
