#pragma once

#include <string>

#include "base/Event.h"
#include "core/ui/popups/PopupArgs.h"
#include "core/ui/popups/PopupType.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class PopupAnim;

using PopupEvent = Event<PopupInfo>;

/// A window over the screen. Adding one to a node, `node.Add<Popup>(type)`, enters it in the scene's `PopupController`.
///
/// A subclass inherits the constructor, and names `using Popup::Show` if it overrides one form of it.
class Popup : public Component {
public:
    PopupEvent OnShow;
    PopupEvent OnUpdate;
    Event<> OnHide;
    /// Without one, `Container` is simply shown and hidden, with the two sounds.
    Ref<PopupAnim> Animation;
    /// While it is open, the table takes no input.
    bool IsStopGame = true;
    /// The shared backdrop that is shown when this popup is the first to open: 1, 2, or any other number for none.
    int BlackoutType = 1;
    Ref<Node> Container;
    std::string OpenClip = "gui_window_open";
    std::string CloseClip = "gui_window_close";

    explicit Popup(PopupType type) : _type(type) {}

    PopupType Type() const { return _type; }
    bool IsOpen() const { return _isOpened; }

    /// Forces the shown state and fills the popup again, open or not.
    virtual void ShowImmediately(PopupInfo info);
    /// Does nothing to an open popup.
    virtual void Show(PopupInfo info);
    virtual void Show(PopupInfo info, const Node& sourceRect);
    virtual void UpdatePopup(PopupInfo info) { OnUpdate.Raise(info); }
    virtual void Hide();
    virtual void HideImmediately();

    void OnAdded() override;

protected:
    /// Fills the popup each time it opens.
    virtual void Init(PopupInfo /*info*/) {}
    virtual void PlayTweenShow();
    virtual void PlayTweenShowImmediately() { PlayTweenShow(); }
    virtual void PlayTweenHide();

    /// Changes the open state and reports a change to the controller, which so hears of each exactly once.
    void SetOpened(bool opened, PopupInfo info = {});

private:
    void Open(PopupInfo info, const Node* sourceRect);
    void Fill(PopupInfo info);

    PopupType _type;
    Sequence _sequence;
    bool _isOpened = false;
};

}  // namespace tavik
