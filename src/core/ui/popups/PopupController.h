#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"
#include "core/ui/popups/PopupArgs.h"
#include "core/ui/popups/PopupType.h"
#include "engine/Component.h"

namespace tavik {

class BlackoutAnimator;
class Popup;

/// Opens, updates and closes the popups of a scene by their kind, and keeps what no single popup owns: the backdrop
/// behind the first one and the table's input blocker. A kind that the scene lacks is ignored.
class PopupController : public Component {
public:
    /// The controller of the open scene, if it has one yet. Most callers want `Popups()`.
    static PopupController* Instance();

    /// The table's input blocker: enabled while any popup that stops the game is open.
    Ref<Component> locker3D;
    int activeBackAnimator = 1;
    Ref<BlackoutAnimator> black1Animator;
    Ref<BlackoutAnimator> black2Animator;
    std::vector<Ref<Popup>> popups;
    /// A popup is about to be shown; the table's chat panels close on it.
    Event<> Showing;
    /// A popup of that kind has closed.
    Event<PopupType> Closed;

    /// Enters popups that `build` adds when one of their kinds is first to be shown, so that those the player never
    /// opens cost nothing. Until then the kinds count as the scene's, but no popup of theirs is found, updated or
    /// hidden.
    void AddOnFirstShow(std::vector<PopupType> kinds, std::function<void()> build);
    /// Whether the scene has a popup of that kind, built or still to be built.
    bool Has(PopupType type) const;

    void ShowPopup(PopupType type, PopupInfo args = {});
    void ShowPopup(PopupType type, PopupInfo args, const Node& sourceRect);
    void ShowImmediatelyPopup(PopupType type, PopupInfo args = {});
    void UpdatePopup(PopupType type, PopupInfo args = {});
    void HidePopup(PopupType type);
    void HideImmediatelyPopup(PopupType type);
    void HideImmediatelyAllPopups();
    /// The first popup of that kind, or null.
    Popup* GetPopup(PopupType type) const;
    bool IsOpen(PopupType type) const;

    // Reports from the popups.
    void PopupShowed(const Popup& popup, PopupType type, PopupInfo args);
    void PopupClosed(const Popup& popup, PopupType type, PopupInfo args);

    void OnAdded() override;

private:
    Popup* PrepareToShow(PopupType type);
    BlackoutAnimator* Backdrop(int number) const;
    Popup* BuildWaiting(PopupType type);

    struct Waiting {
        std::vector<PopupType> Kinds;
        std::function<void()> Build;
    };
    std::vector<Waiting> _waiting;

    int _popupCounter = 0;
    int _stopsGameCounter = 0;
};

/// The controller of the open scene, which gets one on first use: `Popups().ShowPopup(PopupType::NoChips)`.
PopupController& Popups();

}  // namespace tavik
