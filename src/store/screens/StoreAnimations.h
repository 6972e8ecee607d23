#pragma once

#include <array>
#include <vector>

#include "core/ui/popups/PopupAnim.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurHelper;
class Button;
class CanvasGroup;

/// The store's opening and closing, in which its rows fly in from below, and the switching of its tabs (1 to 3).
class StoreAnimations : public PopupAnim {
public:
    static constexpr int kOfferTab = 3;

    struct Tab {
        /// Its caption is the tab's label.
        Ref<tavik::Button> Button;
        /// Shown under the chosen label.
        Ref<Node> Underline;
        Ref<CanvasGroup> Group;
    };

    Ref<Node> Content;
    Ref<CanvasGroup> Background;
    Ref<tavik::BlurHelper> BlurHelper;
    Ref<Node> TabsRect;
    std::array<Tab, 3> Tabs;
    /// The rows of the first tab. Each moves with its node, which rests at y = 0.
    std::vector<Ref<CanvasGroup>> RowsGroups;

    void ShowImmediately() override;
    using PopupAnim::Show;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

    // A tab that is not there changes nothing.
    /// Refused while anything else is playing.
    void ShowTab(int tab);
    void ShowTab1() { ShowTab(1); }
    void ShowTab2() { ShowTab(2); }
    void ShowTab3() { ShowTab(3); }
    void ShowTabImmediately(int tab);
    void ShowTab1Immediately() { ShowTabImmediately(1); }
    void ShowTab2Immediately() { ShowTabImmediately(2); }
    void ShowTab3Immediately() { ShowTabImmediately(3); }
    void UpdateTabs(int tab);
    void UpdateStarterTab(bool allowed);

private:
    bool HasTab(int tab) const;

    int _tab = 1;
    Sequence _sequence;
};

}  // namespace tavik
