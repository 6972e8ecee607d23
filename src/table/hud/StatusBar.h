#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tavik {

class CanvasGroup;
class Label;
class StatusBar;

/// One line of the status bar. It rises to its place, stays a while, fades and removes itself.
class StatusBarMessage : public Component {
public:
    /// Units a second.
    float Speed = 50;
    float AlphaTime = 0.5f;
    Ref<Label> TextMesh;
    /// The line with the plate that keeps it legible over cards.
    Ref<CanvasGroup> Group;
    Ref<tavik::StatusBar> StatusBar;

    const std::string& Text() const { return _text; }
    /// Rich text.
    void SetText(std::string text);
    /// The first move leads to height 0, each later one a line higher.
    void MoveUp();

    void Update() override;

private:
    void Rise(float seconds);
    void Age(float seconds);

    float _alphaTimer = -1;
    float _alphaOffTime = 3;
    std::string _text;
    bool _moveOn = false;
    bool _alphaOff = false;
    float _destinationPosY = 0;
    bool _firstMoveUp = true;
};

/// A stack of short lines that tell what happens at the table, the newest at the bottom.
class StatusBar : public Component {
public:
    std::function<StatusBarMessage&(Node& parent)> MessageTemplate;
    Ref<Node> ContainerTransform;
    /// Oldest first.
    std::vector<Ref<StatusBarMessage>> Messages;
    float DeltaPosY = 21;

    /// Rich text.
    void AddMessage(std::string text);
};

StatusBar& BuildStatusBar(Node& parent);

}  // namespace tavik
