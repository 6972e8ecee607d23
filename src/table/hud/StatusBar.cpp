/*
 * Stacks short messages and lets each one rise, wait, fade and remove itself. AddMessage puts a
 * new line below the newest and calls MoveUp on them all, which only sets targets; each line's
 * Update then does the moving and the ageing. Lines and bar share the Messages list, which a line
 * leaves before it is destroyed.
 */
#include "table/hud/StatusBar.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Label.h"

namespace tavik {

void StatusBarMessage::SetText(std::string text) {
    _text = std::move(text);
    constexpr float kMargin = 10;
    TextMesh->SetRichText(_text);
    Owner().SetSize({TextMesh->PreferredSize().x + 2 * kMargin, Owner().Size().y});
}

void StatusBarMessage::MoveUp() {
    _destinationPosY = std::exchange(_firstMoveUp, false) ? 0 : _destinationPosY + StatusBar->DeltaPosY;
    _moveOn = true;
}

void StatusBarMessage::Update() {
    const float seconds = App().Time().DeltaTime();
    if (_moveOn) Rise(seconds);
    Age(seconds);
}

void StatusBarMessage::Rise(float seconds) {
    const float height = std::min(Owner().AnchoredPosition().y + Speed * seconds, _destinationPosY);
    Owner().SetAnchoredY(height);
    _moveOn = height < _destinationPosY;
}

void StatusBarMessage::Age(float seconds) {
    // The three seconds run from the line's creation, so they include its rise.
    if (!_alphaOff) {
        _alphaOffTime -= seconds;
        _alphaOff = _alphaOffTime <= 0;
        _alphaTimer = AlphaTime;
        // Nothing moves meanwhile, so a loop that rests is told when the fading starts.
        App().WakeWithin(_alphaOffTime);
        return;
    }
    Group->SetAlpha(_alphaTimer / AlphaTime);
    _alphaTimer -= seconds;
    if (_alphaTimer > 0) return;
    // Must come before Destroy, or AddMessage would go on to use a dead line.
    std::erase(StatusBar->Messages, Ref<StatusBarMessage>(this));
    Owner().Destroy();
}

void StatusBar::AddMessage(std::string text) {
    const Vec2 newest = Messages.empty() ? Vec2{} : Messages.back()->Owner().AnchoredPosition();
    StatusBarMessage& message = MessageTemplate(*ContainerTransform);
    message.StatusBar = this;
    // With the newest line at 0 this starts at -21; with one still rising at -10, at -31, so the
    // two never overlap.
    message.Owner().SetAnchoredPosition({newest.x, newest.y - DeltaPosY});
    message.SetText(std::move(text));
    Messages.emplace_back(message);
    for (const auto& line : Messages) line->MoveUp();
}

}  // namespace tavik
