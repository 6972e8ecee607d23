/*
 * Drives the UI controls through a TestView, which taps, waits and reads text, and checks what the
 * controls show or announce afterwards. The fixture's tests hang their controls in one column, and
 * GoogleTest makes a new fixture for every test, so nothing carries over between them. Controls
 * that work over time are set up first, then given time with view.Wait, then checked, so moving a
 * wait changes what is tested. The easing test at the end uses no view and treats the curves as
 * plain functions.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "core/ui/CurveTimeline.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/ButtonCooldown.h"
#include "core/ui/controls/ButtonLocker.h"
#include "core/ui/controls/GameDropdown.h"
#include "core/ui/controls/SimpleIOSToggle.h"
#include "core/ui/controls/TabGroup.h"
#include "core/ui/controls/TimerTranslated.h"
#include "core/ui/pools/PoolManager.h"
#include "support/TestView.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ControlsTest : public testing::Test {
protected:
    TestView view;
    // Align::End packs the controls at the end of the column. The dropdown test depends on this to
    // have its list open at the edge of the screen.
    Node& column = ui::Stretched(ui::Column(view.Canvas(), {.Along = Align::End}));
};

// Keeps the messages sent to its node in order of arrival, so a test can check their number as
// well as their text.
struct Listener : Component {
    std::vector<std::string> Heard;
    void OnMessage(std::string_view message) override { Heard.emplace_back(message); }
};

TEST_F(ControlsTest, TabsSpeakOnlyWhenTheyChange) {
    auto& group = column.Add<TabGroup>();
    const auto addTab = [&](bool open) -> Listener& {
        auto& tab = column.AddChild().Add<TabSwitcher>(open);
        tab.TabGroup = group;
        tab.Content = {tab.Owner().AddChild("Page")};
        // The listener sits on the same node as the TabSwitcher, so its Owner() also leads back to
        // the tab and its page.
        return tab.Owner().Add<Listener>();
    };
    Listener &first = addTab(true), &second = addTab(false);
    view.Wait(0.1);
    EXPECT_FALSE(second.Owner().Find("Page")->IsActive());

    // Index 0 is already open, the second 1 repeats the first, and 7 lies past the two tabs. Only
    // one of the four calls changes anything, which leaves one message for each tab.
    for (const int index : {0, 1, 1, 7}) group.SwitchToTab(index);
    EXPECT_THAT(first.Heard, ElementsAre("TabClosed"));
    EXPECT_THAT(second.Heard, ElementsAre("TabOpened"));
    EXPECT_FALSE(first.Owner().Find("Page")->IsActive());
}

TEST_F(ControlsTest, TheCountdownFormatsItsPartsAndRunsOutOnce) {
    const log::Capture log;
    auto& timer = column.Add<TimerTranslated>();
    timer.lblTimer = ui::Text(column);
    const auto show = [&](TimerTranslated::Duration left) {
        timer.SetTimeLeft(left);
        timer.Run();
        return timer.lblTimer->Text();
    };
    // Has to come before the first show(), because that sets a time and the complaint about a
    // timer without one could no longer be provoked.
    timer.Run();
    EXPECT_TRUE(log.Contains("Timer !initiated"));

    timer.ConcatinateTimeParts = true;
    // 90 min less 5 ms is 1 h 29 min 59 s 995 ms. Each part holds what the larger parts leave
    // over.
    EXPECT_EQ(show(90min - 5ms), "1ч  29м 59с 995мс ");
    timer.ConcatinateTimeParts = false;
    timer.UseTotal = true;
    timer.TextFromat = "{0}{1}/{2}";
    // 90 and 150 minutes are 1.5 and 2.5 hours, and both give 2 before the slash, as rounding a
    // half to the even neighbour does. After the slash stand the minutes of the whole time, not
    // the remaining 30.
    EXPECT_EQ(show(90min), "2/90");
    EXPECT_EQ(show(150min), "2/150");

    int timeOuts = 0;
    timer.TimeOut.Subscribe(timer, [&timeOuts] { ++timeOuts; });
    show(1s);
    // Waits twice the time that was set, so a timer that kept reporting after its end would be
    // counted more than once.
    view.Wait(2);
    EXPECT_EQ(timeOuts, 1);
    // A time that is already over reports at once, with no wait in between.
    show(-1s);
    EXPECT_EQ(timeOuts, 2);
}

TEST_F(ControlsTest, LockedAndCoolingButtonsComeBack) {
    Button& locked = ui::GoldButton(column, "Common/Ok");
    locked.Owner().Add<ButtonLocker>();
    view.Tap("Ok");
    EXPECT_FALSE(locked.IsInteractable());

    auto& cooldown = column.Add<ButtonCooldown>();
    cooldown.RelatedButton = ui::GoldButton(column, "Common/Send");
    cooldown.ButtonImage = column.AddChild().Add<Shape>();
    cooldown.CooldownImage = column.AddChild().Add<Shape>();
    cooldown.Run();
    view.Wait(0.25);
    EXPECT_FALSE(cooldown.RelatedButton->IsInteractable());
    // After 0.25 s three quarters of the image are left, as a steady cooldown of one second gives.
    EXPECT_NEAR(cooldown.CooldownImage->FillAmount(), 0.75f, 0.02f);

    // By now 1.55 s have passed since both buttons were blocked, enough for the lock and the
    // cooldown to end.
    view.Wait(1.3);
    EXPECT_TRUE(locked.IsInteractable() && cooldown.RelatedButton->IsInteractable());
}

TEST_F(ControlsTest, ADropdownAtTheScreensEdgeOffersWhatIsBelowItsLimit) {
    const auto bets = BuildDropdown(column, "Bet", GameDropdown::PickType::bet, {50, 100, 200, 500});
    std::vector<int> picked;
    bets.Dropdown.OnValueChanged.Subscribe(column, [&picked](int value) { picked.push_back(value); });
    view.Wait(0.1);
    view.Tap("Bet");
    view.Tap("Item 500");
    EXPECT_EQ(view.Text("Bet/Value"), "500");
    EXPECT_FALSE(view.Sees("Item 50"));

    // The limit itself is excluded: with 200, the values 50 and 100 remain on offer.
    bets.Dropdown.ShowItems(200);
    view.Wait(0.2);
    EXPECT_FALSE(view.Sees("Item 200"));
    view.Tap("Item 100");
    EXPECT_THAT(picked, ElementsAre(500, 100));
}

TEST_F(ControlsTest, ASwitchTurnsBackFromWhereItIs) {
    SimpleIOSToggle& toggle = BuildSimpleToggle(column, "Music").Toggle;
    view.Wait(0.1);
    toggle.Switch();
    view.Wait(0.05);
    // The toggle starts switched on, so the first switch heads for OffX and the second one back to
    // OnX. Read between the two, this position must be unchanged right after the second, or the
    // knob would jump.
    const float midway = toggle.Toggle->AnchoredPosition().x;
    toggle.Switch();
    EXPECT_TRUE(toggle.OffX < midway && midway < toggle.OnX);
    EXPECT_EQ(toggle.Toggle->AnchoredPosition().x, midway);
    view.Wait(0.25);
    EXPECT_EQ(toggle.Toggle->AnchoredPosition().x, toggle.OnX);
}

TEST_F(ControlsTest, APoolReusesGrowsAndEndsWithItsScene) {
    const log::Capture log;
    auto& setup = App().Root().AddChild().Add<PoolSetup>();
    // Two cards are prepared, so two requests are served without growing the pool. The third adds
    // an object and logs it, while a name without a part gives null.
    setup.AddPoolPart({"Card", [](Node& parent) -> Node& { return parent.AddChild("Card"); }, 2});
    setup.Initialize();
    Node* first = PoolManager::GetObject("Card");
    EXPECT_NE(PoolManager::GetObject("Card"), first);
    EXPECT_FALSE(log.Contains("pool add object"));
    EXPECT_TRUE(PoolManager::GetObject("Card")->IsActive());
    EXPECT_TRUE(log.Contains("pool add object"));
    EXPECT_FALSE(PoolManager::GetObject("Chip"));

    first->Add<RecycleAfterTime>();
    view.Wait(1.1);
    // The other two cards are still in use, so getting the first one back shows that it was
    // recycled and not that a new one was made.
    EXPECT_EQ(PoolManager::GetObject("Card"), first);

    setup.Owner().Destroy();
    view.Wait(0.1);
    EXPECT_FALSE(PoolManager::GetObject("Card"));
}

TEST(CurveTimelineTest, FollowsItsBezierCurve) {
    // Control points on the diagonal make the curve a straight line, so the result equals the
    // input, and inputs outside 0 to 1 are clamped.
    const Easing straight = ease::Bezier(0.25f, 0.25f, 0.75f, 0.75f);
    for (const float t : {-1.0f, 0.0f, 0.03f, 0.5f, 0.97f, 1.0f, 2.0f}) EXPECT_NEAR(straight(t), Clamp01(t), 1e-5f);
    // With the control points at x = 1/3 and 2/3, x runs evenly and y becomes 3t² - 2t³. For t =
    // 0.3 that is 0.27 - 0.054 = 0.216.
    const Easing smooth = ease::Bezier(1.0f / 3, 0, 2.0f / 3, 1);
    for (const float t : {0.1f, 0.3f, 0.9f}) EXPECT_NEAR(smooth(t), ease::Smooth(t), 1e-4f);
}

}  // namespace
}  // namespace tavik
