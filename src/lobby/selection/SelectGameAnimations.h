#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// Opens and closes the three tabs of the game selection like an accordion.
class SelectGameAnimations : public Component {
public:
    struct Tab {
        Ref<Node> Root;
        /// The marks on its header while it is closed and while it is open.
        Ref<Node> Arrow, Cross;
        /// Slides out from under the header.
        Ref<Node> HideButtons;
        /// What the buttons show through as they slide.
        Ref<Node> Window;
    };

    /// The anchored heights at which the first tab and every closed button row rest.
    static constexpr float kTabY = -48, kButtonsY = -22;
    /// On the reference screen; a taller one stretches them.
    static constexpr float kTabHeight = 198, kOptionsHeight = 416, kOptionsTravel = 444;

    Ref<Node> ArrowBack;
    std::array<Tab, 3> Tabs;

    /// How much taller than on the reference screen the room for the tabs is.
    static float HeightScale2();
    /// Gives the tab its heights for the screen.
    static void SizeTab(const Tab& tab);

    /// Tabs count from 0 here.
    void SwitchTab(std::size_t tab);
    void ShowTab(std::size_t tab);
    void SwitchTab1() { SwitchTab(0); }
    void SwitchTab2() { SwitchTab(1); }
    void SwitchTab3() { SwitchTab(2); }
    void ShowTab1() { ShowTab(0); }
    void ShowTab2() { ShowTab(1); }
    void ShowTab3() { ShowTab(2); }
    void HideTabs();
    void SetDefaultState();
    void ShowTab1Immediately();

    void Start() override;

private:
    struct Pose;
    void PutAtOnce(const Pose& pose, bool isFirstOpen);
    /// Tabs at rest take their places for the screen's new height.
    void FitScreen();
    void ShowCross(std::size_t tab, bool shown) const;

    Sequence _seq;
    std::array<bool, 3> _opened{};
    bool _isStateInitiated = false;
};

}  // namespace tavik
