/*
 * Moves three tabs and their option rows between one closed pose and three open ones. A press on a
 * header goes through SwitchTab to ShowTab or HideTabs, which start a tween sequence, while
 * PutAtOnce sets a pose without motion. The flags in _opened record which tab is open, and
 * FitScreen reads them to place resting tabs again when the screen changes. Offsets are written
 * for a reference screen and stretched by HeightScale2.
 */
#include "lobby/selection/SelectGameAnimations.h"

#include "base/Log.h"
#include "core/device/HapticManager.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kHeaderHeight = 96, kTabsHeight = 654;
// Unlike the offsets in Pose, these already include kTabY: -262 is -48 - 214, and -480 is -48 -
// 432.
constexpr float kAfterClosing[] = {0, -262, -480};

}  // namespace

/// How far the button rows and the tabs lie from where they rest, on the reference screen.
struct SelectGameAnimations::Pose {
    float Buttons[3];
    float Tabs[3];

    // Only the offset is stretched, not the resting height. Row 0 when open lies at -22 - 440 =
    // -462 at a scale of 1, and at -22 - 660 = -682 at 1.5.
    float ButtonsY(std::size_t tab) const { return kButtonsY + Buttons[tab] * HeightScale2(); }
    float TabY(std::size_t tab) const { return kTabY + Tabs[tab] * HeightScale2(); }

    static Pose Closed() { return {{0, 0, 0}, {0, -214, -432}}; }
    static Pose Open(std::size_t tab) {
        // Indexed by the open tab, which goes to offset 0, the top. Its neighbours leave the view:
        // with tab 1 open at a scale of 1, tab 0 rises to -48 + 218 = 170 and tab 2 sinks to -48 -
        // 654 = -702.
        constexpr Pose kOpen[] = {
            {{-440, 0, 0}, {0, -654, -872}},
            {{0, -436, 0}, {218, 0, -654}},
            {{0, 0, -432}, {432, 218, 0}},
        };
        return kOpen[tab];
    }
};

float SelectGameAnimations::HeightScale2() {
    // A height of 750 gives 654 / 654 = 1, and one of 1077 gives 981 / 654 = 1.5.
    return (CameraScaler::GetHeightInUnitExpand() - kHeaderHeight) / kTabsHeight;
}

void SelectGameAnimations::Start() {
    // ShowTab1Immediately may have run before Start; closing the tabs here would undo it.
    if (!_isStateInitiated) SetDefaultState();
    Screen::Current().Changed.Subscribe(*this, &SelectGameAnimations::FitScreen);
}

void SelectGameAnimations::SizeTab(const Tab& tab) {
    const float scale = HeightScale2();
    tab.Root->SetSizeDelta({0, kTabHeight * scale});
    tab.Window->SetAnchoredY(-kTabHeight * scale).SetSizeDelta({0, kOptionsTravel * scale});
    tab.HideButtons->SetSizeDelta({0, kOptionsHeight * scale});
}

void SelectGameAnimations::FitScreen() {
    for (const Tab& tab : Tabs) SizeTab(tab);
    // The sequence is writing these positions itself, so only the sizes change while it plays.
    if (_seq.IsPlaying()) return;
    // With no tab open the search ends at 3, the size of the array, which selects the closed pose.
    const std::size_t open = std::ranges::find(_opened, true) - _opened.begin();
    const Pose pose = open < _opened.size() ? Pose::Open(open) : Pose::Closed();
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        Tabs[i].Root->SetAnchoredY(pose.TabY(i));
        Tabs[i].HideButtons->SetAnchoredY(pose.ButtonsY(i));
    }
}

void SelectGameAnimations::SwitchTab(std::size_t tab) {
    _opened.at(tab) ? HideTabs() : ShowTab(tab);
}

void SelectGameAnimations::ShowTab(std::size_t tab) {
    // at() throws for an index above 2, before the unchecked lookups in Pose::Open and ShowCross.
    _opened.at(tab) = true;
    HapticManager::Trigger(MyHapticType::Selection);
    ArrowBack->SetActive(false);

    const Pose pose = Pose::Open(tab);
    _seq = NewSequence().Ease(ease::Smooth).OnComplete([this, tab] { ShowCross(tab, true); });
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        // The opened tab's own row takes 3 frames, 0.05 s; the others move along with the tabs for
        // 16.
        _seq.Insert(0, SlideY(Tabs[i].HideButtons, pose.ButtonsY(i), (i == tab ? 3 : 16) * kFrame));
        _seq.Insert(0, SlideY(Tabs[i].Root, pose.TabY(i), 16 * kFrame));
    }
}

void SelectGameAnimations::HideTabs() {
    _opened = {};
    HapticManager::Trigger(MyHapticType::Selection);

    _seq = NewSequence().Ease(ease::Smooth).OnComplete([this] { ArrowBack->SetActive(true); });
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        ShowCross(i, false);
        const float y = i == 0 ? kTabY : kAfterClosing[i] * CameraScaler::HeightExpandScale();
        _seq.Insert(0, SlideY(Tabs[i].Root, y, 16 * kFrame));
        // Starts 3 frames late and lasts 13, so rows and tabs come to rest together at frame 16.
        _seq.Insert(3 * kFrame, SlideY(Tabs[i].HideButtons, kButtonsY, 13 * kFrame));
    }
}

void SelectGameAnimations::SetDefaultState() {
    PutAtOnce(Pose::Closed(), false);
}

void SelectGameAnimations::ShowTab1Immediately() {
    log::Info("ShowTab1Immediately");
    PutAtOnce(Pose::Open(0), true);
}

void SelectGameAnimations::PutAtOnce(const Pose& pose, bool isFirstOpen) {
    // A sequence left running would go on moving the tabs away from the pose set below.
    _seq.Kill();
    _isStateInitiated = true;
    _opened = {isFirstOpen, false, false};
    ArrowBack->SetActive(!isFirstOpen);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        ShowCross(i, _opened[i]);
        Tabs[i].Root->SetAnchoredY(pose.TabY(i));
        Tabs[i].HideButtons->SetAnchoredY(pose.ButtonsY(i));
    }
}

void SelectGameAnimations::ShowCross(std::size_t tab, bool shown) const {
    Tabs[tab].Arrow->SetActive(!shown);
    Tabs[tab].Cross->SetActive(shown);
}

}  // namespace tavik
