/*
 * Runs a drop-down whose list is a separate node, opened over the screen and closed by a choice. A
 * click on an item goes through its callback to `PickValue`, which calls `SetValue` to update the
 * label and marks and hide the list, and then raises `OnValueChanged`. Code that calls `SetValue`
 * itself raises no event. `Awake` connects the items and applies the initial value, so the items
 * must be in place by then.
 */
#include "core/ui/controls/GameDropdown.h"

#include <span>

#include "core/ui/popups/FromCellPopupAnim.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Localize.h"

namespace tavik {
namespace {

// In these tables the position is the value, so reordering entries changes what a value means.
constexpr const char* kBotTerms[] = {"Common/Bot/Type/easy", "Common/Bot/Type/master", "Common/Bot/Type/professional"};
constexpr const char* kRulesTerms[] = {"Common/Rules/Custom", "Common/Rules/Classic", "Common/Rules/Yard",
                                       "Common/Rules/Negative"};
constexpr const char* kLanguageCodes[] = {"RU", "EN", "KA"};

constexpr float kBlackoutAlpha = 0.33f;
constexpr float kScreenMargin = 16;

// Gives an empty text for a value outside the table, where indexing would read past its end.
const char* ItemAt(std::span<const char* const> list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : "";
}

}  // namespace

void GameDropdownItem::SetSelected(bool selected) {
    Localize->SetFontTerm(selected ? SelectedTerm : NotSelectedTerm);
    if (SelectedMark) SelectedMark->SetActive(selected);
}

void GameDropdownItem::SetState(bool isActive) {
    ActiveContent->SetActive(isActive);
    InactiveContent->SetActive(!isActive);
}

// For `gameType`, 0 is the short game and every other number the full one; a bet is shown as the
// number itself.
Words GameDropdown::WordsFor(PickType type, int value) {
    switch (type) {
        case PickType::bot: return ItemAt(kBotTerms, value);
        case PickType::rules: return ItemAt(kRulesTerms, value);
        case PickType::gameType: return value == 0 ? "Common/GameType/Short" : "Common/GameType/Full";
        case PickType::bet: return Literal(value);
        case PickType::languge: return Literal(ItemAt(kLanguageCodes, value));
    }
    return {};
}

void GameDropdown::SetValue(int value) {
    Value = value;
    Say(*CurrentTypeLabel, WordsFor(PickTypeValue, value));
    for (const auto& item : Items) item->SetSelected(item->Value == value);
    HideItems();
}

void GameDropdown::PickValue(int value) {
    SetValue(value);
    // Raised last, so listeners find the new value set and the list already hidden.
    OnValueChanged.Raise(value);
}

// The limit is exclusive: 3 leaves 0, 1 and 2 open to choice. The overload without a limit keeps
// the states set last.
void GameDropdown::ShowItems(int maxValue) {
    for (const auto& item : Items) item->SetState(item->Value < maxValue);
    ShowItems();
}

void GameDropdown::ShowItems() {
    ItemsGO->SetActive(true).BringToFront();
    // The list has to be in its final place before the growing frame takes `EndRect` as its
    // target.
    PlaceList();
    Blackout->SetAlpha(0);
    FakeImage->SetAlpha(0);
    ItemsGroup->SetAlpha(0);
    CoverFrame(FakeRect->SetActive(true), *StartRect);

    // Times are counted in frames. The items wait 4 and fade in over 3, so they are fully visible
    // at frame 7, just as the growing frame arrives and is switched off.
    const float frame = FrameTime * TimeScale;
    _sequence =
        NewSequence()
            .Join(Fade(Blackout, kBlackoutAlpha, 5 * frame))
            .Join(Chain(MorphFrame(FakeRect, EndRect, 7 * frame).Ease(ease::InOutCubic), Activate(FakeRect, false)))
            .Join(Fade(FakeImage, 1, 5 * frame))
            .Join(Fade(ItemsGroup, 1, 3 * frame).Delay(4 * frame));
}

void GameDropdown::HideItems() {
    _sequence.Kill();
    // The list hangs elsewhere in the scene and may already be gone when the drop-down is
    // disabled.
    if (ItemsGO) ItemsGO->SetActive(false);
}

void GameDropdown::Awake() {
    for (const auto& item : Items) item->Init({*this, &GameDropdown::PickValue});
    SetValue(Value);
}

void GameDropdown::OnDestroy() {
    if (ItemsGO) ItemsGO->Destroy();
}

// Lines up the top edges of list and button, then pulls the list inside the margin. On a 1334 x
// 750 screen a 260 x 352 list may have its centre up to 521 across and 183 up or down; a button
// top at (600, -300) asks for (600, -476) and gets (521, -183).
void GameDropdown::PlaceList() {
    const Node& screen = *EndRect->Parent();
    const Rect button = StartRect->WorldRect();
    const Vec3 top = screen.ToLocal({button.Center().x, button.Max().y});
    const Vec2 half = EndRect->Size() / 2;
    const Vec2 reach = screen.Size() / 2 - half - Vec2{kScreenMargin, kScreenMargin};
    // `std::clamp` requires ordered bounds, but a list larger than the screen makes the limit
    // negative. This form still gives a defined result then.
    const auto within = [](float value, float limit) { return std::max(-limit, std::min(value, limit)); };
    EndRect->SetLocalPosition({within(top.x, reach.x), within(top.y - half.y, reach.y)});
}

}  // namespace tavik
