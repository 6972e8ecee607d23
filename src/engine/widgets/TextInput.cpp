/*
 * Edits one line held as UTF-32, so that the caret and the anchor are plain character indices, and
 * turns it into UTF-8 for the label and for callers. While focused, text events reach `Insert`
 * through `Edit`, which raises `Changed`, and other keys go to `OnKey`. `Insert` ends in
 * `MoveCaret`, and that in `Draw`, which lays out label, caret and selection afresh. All four of
 * those nodes, the placeholder included, must be set before the component is enabled.
 */
#include "engine/widgets/TextInput.h"

#include "base/Text.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/input/Input.h"

namespace tavik {
namespace {

constexpr float kBlinkSeconds = 0.53f;
/// Keeps a stray paste of a whole document from being laid out on one line.
constexpr std::size_t kLongestText = 1000;

// Line breaks and tabs fall below the space and are dropped too, which keeps the text on one line.
bool IsPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7F' && character != U'\u2028' && character != U'\u2029';
}

}  // namespace

std::string TextInput::Text() const {
    return EncodeUtf8(_text);
}

void TextInput::SetText(std::string_view text) {
    // Selects the whole text so that `Insert` replaces it, under the same filter and limit as
    // typing.
    _anchor = 0;
    _caret = _text.size();
    Insert(text);
}

void TextInput::Focus() {
    // An unusable control returns before the flag is touched; a focused one does not ask for the
    // focus twice.
    if (!IsUsable() || std::exchange(_isFocused, true)) return;
    Input::Current().Focus(Owner(), {*this, &TextInput::OnKeyboard}, {*this, &TextInput::OnFocusLost});
    Draw();
    FocusChanged.Raise(true);
}

void TextInput::OnFocusLost() {
    _isFocused = false;
    // Drops the selection and redraws. The flag must be cleared first, as `Draw` reads it to hide
    // the caret, scroll back to the start and stop the blinking.
    MoveCaret(_caret, false);
    FocusChanged.Raise(false);
}

void TextInput::OnDisable() {
    if (_isFocused && IsLive()) Input::Current().ClearFocus();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    MoveCaret(IndexAt(event.Position), false);
    Focus();
}

void TextInput::OnKeyboard(const InputEvent& event) {
    if (!IsUsable()) return Input::Current().ClearFocus();
    if (event.Type == InputEvent::Kind::Text) return Edit(event.Text);
    OnKey(event);
}

void TextInput::OnKey(const InputEvent& event) {
    const std::string& key = event.Text;
    const bool hasSelection = _caret != _anchor;
    // Without Shift, an arrow key takes the caret to that end of the selection instead of one step
    // on.
    const bool collapses = hasSelection && !event.Shift;
    // Subtracting or adding the comparison stops the step at either end of the text, so the
    // unsigned index cannot wrap below 0.
    const std::size_t before = _caret - (_caret > 0), after = _caret + (_caret < _text.size());

    if (key == "Left") {
        MoveCaret(collapses ? std::min(_caret, _anchor) : before, event.Shift);
    } else if (key == "Right") {
        MoveCaret(collapses ? std::max(_caret, _anchor) : after, event.Shift);
    } else if (key == "Home" || key == "End") {
        MoveCaret(key == "Home" ? 0 : _text.size(), event.Shift);
    } else if (key == "A" && event.Control) {
        _anchor = 0;
        MoveCaret(_text.size(), true);
    } else if (key == "Backspace" || key == "Delete") {
        // Stretches the selection over the neighbouring character, which the empty edit then
        // erases. At the edge of the text nothing is selected and nothing changes.
        if (!hasSelection) _anchor = key == "Delete" ? after : before;
        Edit({});
    } else if (key == "Escape") {
        Input::Current().ClearFocus();
    } else if (key == "Return" || key == "Keypad Enter") {
        Input::Current().ClearFocus();
        Submitted.Raise(Text());
    }
}

void TextInput::Edit(std::string_view replacement) {
    const std::u32string before = _text;
    Insert(replacement);
    if (_text != before) Changed.Raise(Text());
}

void TextInput::Insert(std::string_view text) {
    const std::size_t start = std::min(_caret, _anchor);
    _text.erase(start, std::max(_caret, _anchor) - start);

    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, [this](char32_t c) { return DigitsOnly ? c < U'0' || c > U'9' : !IsPrintable(c); });
    const std::size_t limit = CharacterLimit > 0 ? static_cast<std::size_t>(CharacterLimit) : kLongestText;
    // The selection is already erased, so its room counts. With a limit of 5 and 3 characters
    // left, a paste of 4 keeps 2. The inner minimum prevents an unsigned wrap when the text is
    // already over the limit.
    added.resize(std::min(added.size(), limit - std::min(limit, _text.size())));
    _text.insert(start, added);
    MoveCaret(start + added.size(), false);
}

void TextInput::MoveCaret(std::size_t index, bool selecting) {
    _caret = std::min(index, _text.size());
    if (!selecting) _anchor = _caret;
    Draw();
}

std::u32string TextInput::Shown() const {
    return IsPassword ? std::u32string(_text.size(), U'•') : _text;
}

std::size_t TextInput::IndexAt(Vec2 worldPoint) const {
    const Vec2 point{TextLabel->Owner().ToLocal(WithZ(worldPoint)).x, 0};
    // The label's answer is used as a byte count, so the characters before it are counted by
    // decoding. A password's bullet takes three bytes: byte 6 is index 2.
    return DecodeUtf8(EncodeUtf8(Shown()).substr(0, TextLabel->IndexAt(point))).size();
}

float TextInput::OffsetOf(std::size_t index) const {
    return TextLabel->CaretRect(EncodeUtf8(Shown().substr(0, index)).size()).x;
}

void TextInput::Draw() {
    TextLabel->SetText(EncodeUtf8(Shown()));
    Placeholder->SetActive(_text.empty());

    const float caret = OffsetOf(_caret), anchor = OffsetOf(_anchor);
    const float view = std::max(TextLabel->Owner().Parent()->Size().x - Caret->Size().x, 0.0f);
    const float hidden = std::max(OffsetOf(_text.size()) - view, 0.0f);
    // Scrolls no more than the caret needs: in a view of 100, a caret at 130 moves a scroll of 0
    // to 30. The outer clamp then leaves no empty space after the end once text is deleted.
    _scroll = _isFocused ? std::clamp(std::clamp(_scroll, caret - view, caret), 0.0f, hidden) : 0;

    TextLabel->Owner().SetAnchoredX(-_scroll);
    Caret->SetAnchoredX(caret - _scroll).SetActive(_isFocused);
    Selection->SetAnchoredX(std::min(caret, anchor) - _scroll).SetActive(caret != anchor);
    Selection->SetSizeDelta({std::abs(caret - anchor), Selection->SizeDelta().y});

    // Restarting the timer keeps the caret steadily lit for a full period after each move or edit.
    CancelInvoke(&TextInput::Blink);
    if (_isFocused) InvokeRepeating(&TextInput::Blink, kBlinkSeconds, kBlinkSeconds);
}

void TextInput::Blink() {
    Caret->SetActive(!Caret->IsActive());
}

}  // namespace tavik
