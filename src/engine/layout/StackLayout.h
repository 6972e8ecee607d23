#pragma once

#include "engine/layout/Layout.h"

namespace tavik {

enum class Axis { Horizontal, Vertical };

/// Where something sits in the room it has. `Start` is the left or the top.
enum class Align { Start, Center, End, Fill };

struct StackOptions {
    float Gap = 16;
    Insets Padding = 0;
    /// Along the stack, when no item is flexible. `Fill` spreads the items out to both ends.
    Align Along = Align::Start;
    /// Across the stack. By default a row centres its items and a column fills its width with them.
    std::optional<Align> Across = {};
    /// Every item is flexible, so that all are equally long.
    bool Even = false;
};

/// A row or a column. In a row that is too narrow, the items without a fixed width give way, the widest first.
class StackLayout : public Layout {
public:
    explicit StackLayout(Axis axis, StackOptions options = {}) : _axis(axis), _options(options) {}

    bool IsRow() const { return _axis == Axis::Horizontal; }
    const StackOptions& Options() const { return _options; }
    void SetOptions(StackOptions options);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;

private:
    Align Across() const { return _options.Across.value_or(IsRow() ? Align::Center : Align::Fill); }
    float Gaps() const;
    float FlexOf(const LayoutBox& item) const;
    float WidthInColumn(LayoutBox& item, float room) const;
    float HeightInRow(LayoutBox& item, float width, float room) const;
    /// How long each item is along the stack, within `room`.
    std::vector<float> Lengths(Vec2 room) const;

    Axis _axis;
    StackOptions _options;
};

}  // namespace tavik
