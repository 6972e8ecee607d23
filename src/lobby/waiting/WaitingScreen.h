#pragma once

#include <vector>

#include "core/ui/kit/Frames.h"
#include "engine/Component.h"

namespace tavik {

class HandOverAnimations;
class Layer;
class MenuAnimator;
class WaitingItem;

/// A screen on which four players gather. It has a canvas of its own, which it takes along into the game scene.
class WaitingScreen : public Component {
public:
    Ref<tavik::MenuAnimator> MenuAnimator;
    Ref<HandOverAnimations> Animations;
    Ref<Layer> RootCanvas;
    std::vector<Ref<WaitingItem>> Seats;

protected:
    /// Loads the game scene behind the screen, and ends by destroying the screen.
    void HandOver();
    /// Stops listening to the room's channel.
    virtual void Unsubscribe() = 0;
};

enum class WaitingKind { RatingRoom, CustomRoom };

struct WaitingScreenView {
    /// Inactive. It lies under the menu's panels.
    Node& Root;
    ui::HeaderView Header;
    /// A row below the seats; it fades with the header.
    Node& Footer;

    void Wire(WaitingScreen& screen, MenuAnimator& menu) const;
};
WaitingScreenView BuildWaitingScreen(Node& scene, std::string name, Words title, WaitingKind kind);

}  // namespace tavik
