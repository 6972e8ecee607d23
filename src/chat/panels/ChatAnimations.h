#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class BlurHelper;
class CanvasGroup;

/// The three states of a chat panel: closed, open over the blurred table, and minimised to a strip at the top of the
/// screen, from under which the table can be played.
class ChatAnimations : public Component {
public:
    /// The chips balance of the gift views; the others have none.
    Ref<Node> Balance;
    /// Everything but the backdrop.
    Ref<Node> Container;
    Ref<Node> CanvasRect;
    Ref<CanvasGroup> ContainerGroup;
    /// The card, which moves up and shrinks into the strip.
    Ref<Node> Container2;
    /// The card's controls.
    Ref<CanvasGroup> ButtonsGroup;
    Ref<tavik::BlurHelper> BlurHelper;
    Ref<Node> GamePlayBlock;
    Ref<Node> MaximizeButton;
    std::string OpenClip = "popup click";
    /// Played on minimising, if there is one.
    std::string CloseClip;
    /// Where the card's centre goes on the reference screen when it is minimised.
    float TopPoint = 552;

    /// Minimised or not.
    bool IsOpen() const { return _isOpen; }
    bool IsMinimized() const { return _isMinimized; }
    /// The game time at which the panel last came up in full, opened or restored.
    double ShownAt() const { return _shownAt; }

    // Both restore a minimised panel.
    void Show();
    void ShowImmediately();

    void Hide();
    void HideImmediately();
    void Minimize();
    void Maximize();

private:
    void Open();
    /// Shows the card and starts a timeline in which the backdrop and the balance come in.
    void CoverTable();
    void ShowContainer();

    Sequence _sequence;
    bool _isOpen = false;
    bool _isMinimized = false;
    double _shownAt = 0;
};

using ChatPhrasesAnimations = ChatAnimations;
using ChatSmilesAnimations = ChatAnimations;
using ChatGiftsAnimations = ChatAnimations;

}  // namespace tavik
