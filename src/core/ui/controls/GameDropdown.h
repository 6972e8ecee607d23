#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Localization.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Button;
class CanvasGroup;
class Graphic;
class Label;
class Localize;

using DropdownEvent = Event<int>;

/// One choice of a drop-down.
class GameDropdownItem : public Component {
public:
    int Value = 0;
    Ref<tavik::Localize> Localize;
    Ref<Node> ActiveContent;
    Ref<Node> InactiveContent;
    /// Shown on the chosen item. May be empty.
    Ref<Node> SelectedMark;
    std::string SelectedTerm = "HelveticaNeueCyr-Medium SDF";
    std::string NotSelectedTerm = "HelveticaNeueCyr-Roman SDF";

    void Init(Callback<int> onClick) { _onClick = std::move(onClick); }
    void OnClick() const { _onClick(Value); }
    void SetSelected(bool selected);
    /// Whether it can be chosen.
    void SetState(bool isActive);

private:
    Callback<int> _onClick;
};

/// The drop-down picker of the set-up screens. Its list grows out of its button.
class GameDropdown : public Component {
public:
    enum class PickType { bot, rules, gameType, bet, languge };

    /// The player has chosen.
    DropdownEvent OnValueChanged;
    /// The open list, which covers the screen and goes when the drop-down does.
    Ref<Node> ItemsGO;
    Ref<Graphic> Blackout;
    Ref<Node> StartRect;
    /// The empty frame that grows; a sibling of `EndRect`.
    Ref<Graphic> FakeImage;
    Ref<Node> FakeRect;
    Ref<Node> EndRect;
    Ref<CanvasGroup> ItemsGroup;
    float FrameTime = 1.0f / 60;
    float TimeScale = 1;
    Ref<Label> CurrentTypeLabel;
    std::vector<Ref<GameDropdownItem>> Items;
    int Value = 1;
    PickType PickTypeValue = PickType::bot;

    /// What the button says for a value.
    static Words WordsFor(PickType type, int value);

    void SetValue(int value);
    /// `SetValue`, as the player's choice.
    void PickValue(int value);
    /// Only the items below `maxValue` can be chosen.
    void ShowItems(int maxValue);
    void ShowItems();
    void HideItems();

    void Awake() override;
    void OnDisable() override { HideItems(); }
    void OnDestroy() override;

private:
    /// Over the button, but on the screen.
    void PlaceList();

    Sequence _sequence;
};

struct DropdownView {
    Node& Root;
    /// Opens the list.
    tavik::Button& Button;
    GameDropdown& Dropdown;
};
/// `parent` lies on a canvas. The first value is the chosen one, and each item is named "Item <value>".
DropdownView BuildDropdown(Node& parent, std::string name, GameDropdown::PickType type, const std::vector<int>& values,
                           float width = 260);

}  // namespace tavik
