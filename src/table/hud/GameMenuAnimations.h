#pragma once

#include <array>
#include <vector>

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurHelper;
class CanvasGroup;

/// The menu of a game in progress: a column of buttons that drop in over a blurred table, two of which grow into
/// panels.
class GameMenuAnimations : public Component {
public:
    /// A panel that grows out of a button.
    struct Panel {
        /// Of `Buttons`.
        std::size_t Button;
        Vec2 OpenSize;
        Ref<Node> Backgroud;
        Ref<CanvasGroup> Content;
        /// The column under the content's header, for the scene to fill.
        Ref<Node> Body;
    };
    static constexpr Vec2 kButtonSize{512, 96};
    static constexpr Vec2 kPanelPosition{0, 6};

    Ref<CanvasGroup> ContainerGroup;
    Ref<Node> Container;
    std::array<Ref<Node>, 4> ButtonContainers;
    std::vector<Ref<Node>> Buttons;
    std::vector<Ref<CanvasGroup>> ButtonGroups;
    Ref<Node> RaycastBlock;
    Ref<tavik::BlurHelper> BlurHelper;
    Panel Settings{.Button = 1, .OpenSize = {1152, 672}};
    Panel Store{.Button = 2, .OpenSize = {768, 544}};
    /// May be empty.
    Ref<Node> WarningSettings;
    Ref<Node> SettingsBackButton;

    bool IsOpen() const { return _isOpen; }

    void UpdateState();
    void Show();
    void Hide();
    void HideImmediately();
    /// Closes the open panel, or else the menu.
    void OnClickBlackout();
    /// The same, but not in the middle of an animation.
    void Back();

    void ShowSettings();
    /// Opens the settings without the buttons ever showing.
    void ShowSettingsImmediately();
    void HideSettings() { Shrink(Settings); }
    void ShowStore() { Grow(Store); }
    void HideStore() { Shrink(Store); }

    void Update() override;

private:
    void Grow(const Panel& panel);
    void Shrink(const Panel& panel);
    void Conceal(const Panel& panel);
    void ClearBlur();
    /// 1 is the full blur behind the menu, 0 none.
    Tween Blur(float share);

    Sequence _sequence;
    bool _isOpen = false;
};

/// Closed, and with both panels empty.
GameMenuAnimations& BuildGameMenu(Node& parent);

}  // namespace tavik
