#pragma once

#include "core/ui/popups/Popup.h"

namespace tavik {

class ClipPlayer;
class Label;
class WarningPopupAnim;

/// Asks for a rating in the store. Shortly after its scene starts, it has the reminder rule decide whether to open.
class PopupRateUs : public Popup {
public:
    Ref<tavik::WarningPopupAnim> WarningPopupAnim;

    using Popup::Popup;

    using Popup::Show;
    void Show(PopupInfo info) override;
    void Hide() override;
    void RateUs();

    void Start() override;
};

/// One step of the tutorial. Closing it lets the tutorial go on.
class PopupTutorial : public Popup {
public:
    static constexpr const char* kShowClip = "tutorial show";
    static constexpr const char* kHideClip = "tutorial hide";

    Ref<Label> TitleLabel;
    Ref<Label> MessageLabel;
    Ref<ClipPlayer> PopupAnimation;
    /// Takes the place of `CloseButton` in the last step.
    Ref<Node> LastPanel;
    Ref<Node> CloseButton;

    using Popup::Popup;

    using Popup::Show;
    void Show(PopupInfo info) override;
    void Hide() override;
    void HideImmediately() override;
    void ShowRules();

protected:
    void Init(PopupInfo info) override;
};

/// A popup that only the immediate forms open and close.
class PopupTween : public Popup {
public:
    using Popup::Popup;

    using Popup::Show;
    void Show(PopupInfo) override {}
    void Hide() override {}
};

/// The screen that stands in for the game while its server is switched off.
class PopupServerUnavailable : public Component {
public:
    void CloseApplication();
};

PopupRateUs& BuildRateUsPopup(Node& parent);
PopupTutorial& BuildTutorialPopup(Node& parent);
PopupServerUnavailable& BuildServerUnavailableScreen(Node& parent);

}  // namespace tavik
