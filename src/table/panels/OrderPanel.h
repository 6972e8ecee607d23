#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Button;
class Label;

/// The player's bid: a button for each number of tricks, with a stop mark on the one bid that the rules forbid.
class OrderPanel : public Component {
public:
    static constexpr int kNoTutorial = -1;
    static constexpr float kHeight = 304;

    Ref<Label> MainLabel;
    /// The index of these three is the bid.
    std::vector<Ref<Button>> Buttons;
    std::vector<Ref<Label>> Digits;
    std::vector<Ref<Node>> StopCircles;
    Color EnabledDigit;
    Color DisabledDigit;
    Ref<Node> TutorialFinger;
    Ref<Node> Lock;
    Ref<Node> Container;
    /// Its height reveals the panel.
    Ref<Node> MaskRect;
    Ref<Node> Arrow;

    Event<int> Ordered;

    /// In the tutorial only `tutorialOrder` can be bid.
    void Show(int lengthDestribution, std::span<const int> ordersAvailable, std::string_view screenName,
              int tutorialOrder);
    void Hide();
    void Order(int value);
    void ActivateTutorialFinger();

private:
    void ShowAnimation();
    void ArrowAnimation();

    Sequence _sequence;
    Ref<Button> _tutorialButton;
};

/// A bid as the table writes it: "-" for none.
std::string OrderText(int order);

OrderPanel& BuildOrderPanel(Node& parent);

}  // namespace tavik
