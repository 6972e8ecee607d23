#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Control.h"

namespace tavik {

class Label;
struct InputEvent;

/// One line of text that the player edits.
class TextInput : public Control {
public:
    Event<const std::string&> Changed;
    /// Return was pressed.
    Event<const std::string&> Submitted;
    Event<bool> FocusChanged;

    /// Hangs by its left edge in a masked node, and slides to keep the caret in view.
    Ref<Label> TextLabel;
    /// Both hang by their left edges beside the label.
    Ref<Node> Caret;
    Ref<Node> Selection;
    /// Shown while there is no text.
    Ref<Label> Placeholder;

    /// In characters; 0 is no limit.
    int CharacterLimit = 0;
    bool IsPassword = false;
    bool DigitsOnly = false;

    std::string Text() const;
    /// Does not raise `Changed`.
    void SetText(std::string_view text);

    bool IsFocused() const { return _isFocused; }
    void Focus();

    void OnEnable() override { Draw(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent&) override { return _isFocused; }
    void OnDrag(const PointerEvent& event) override { MoveCaret(IndexAt(event.Position), true); }

private:
    void OnKeyboard(const InputEvent& event);
    void OnKey(const InputEvent& event);
    void OnFocusLost();
    /// Puts what is acceptable of `text` in place of the selection.
    void Insert(std::string_view text);
    void Edit(std::string_view replacement);
    void MoveCaret(std::size_t index, bool selecting);

    std::u32string Shown() const;
    std::size_t IndexAt(Vec2 worldPoint) const;
    float OffsetOf(std::size_t index) const;
    void Draw();
    void Blink();

    std::u32string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;  // the other end of the selection
    float _scroll = 0;
    bool _isFocused = false;
};

}  // namespace tavik
