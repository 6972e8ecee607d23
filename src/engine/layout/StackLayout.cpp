/*
 * Measures and arranges items in a single line, sharing the code between rows and columns. Lengths
 * settles how long each item is along the stack: inflexible items come first and are cut if the
 * room is short, then the flexible ones share what is left. A row needs these lengths even to
 * report its height, because its items' heights depend on their final widths. Arrange uses them on
 * either axis and works out the size across the stack item by item.
 */
#include "engine/layout/StackLayout.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/layout/LayoutBox.h"

namespace tavik {
namespace {

/// The part of a crowded row that its flexible items keep for their content.
constexpr float kFlexReserve = 1.0f / 3;

float Offset(Align place, float spare) {
    // `Fill` ends up in the middle too, which centres an item that its maximum size keeps from
    // filling the room.
    return place == Align::Start ? 0 : place == Align::End ? spare : spare / 2;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Takes `excess` off the lengths by cutting the longest ones down to a common length.
void CutLongest(std::vector<float*> lengths, float excess) {
    // Going from the shortest up lets short items leave their unused share to longer ones. Lengths
    // of 50, 100 and 200 with an excess of 120 have a room of 230: 50 is below 230 / 3 and stays,
    // 100 is cut to 180 / 2 = 90, and 200 gets the remaining 90.
    std::sort(lengths.begin(), lengths.end(), [](float* a, float* b) { return *a < *b; });
    float room = -excess;
    for (const float* length : lengths) room += *length;
    float left = static_cast<float>(lengths.size());
    for (float* length : lengths) {
        *length = std::min(*length, std::max(room, 0.0f) / left--);
        room -= *length;
    }
}

}  // namespace

void StackLayout::SetOptions(StackOptions options) {
    _options = options;
    App().InvalidateLayout();
}

float StackLayout::Gaps() const {
    // The size is unsigned, so without the check an empty stack would wrap around to a huge number
    // of gaps.
    return Items().empty() ? 0 : _options.Gap * static_cast<float>(Items().size() - 1);
}

float StackLayout::FlexOf(const LayoutBox& item) const {
    return _options.Even && item.Flex() == 0 ? 1 : item.Flex();
}

float StackLayout::ContentWidth() {
    float sum = 0, widest = 0;
    for (LayoutBox* item : Items()) {
        sum += item->Width();
        widest = std::max(widest, item->Width());
    }
    if (_options.Even) sum = widest * static_cast<float>(Items().size());
    const float width = IsRow() ? sum + Gaps() : widest;
    return width + _options.Padding.Size().x;
}

float StackLayout::ContentHeight(float width) {
    const float room = width - _options.Padding.Size().x;
    float height = 0;
    if (IsRow()) {
        // A row's lengths do not depend on the height of the room, so 0 will do.
        const std::vector<float> widths = Lengths({room, 0});
        for (std::size_t i = 0; i < widths.size(); ++i) height = std::max(height, Items()[i]->Height(widths[i]));
    } else {
        height = Gaps();
        for (LayoutBox* item : Items()) height += item->Height(WidthInColumn(*item, room));
    }
    return height + _options.Padding.Size().y;
}

float StackLayout::WidthInColumn(LayoutBox& item, float room) const {
    // An item without any content width fills the room whatever the alignment, as it would
    // otherwise be 0 wide.
    const bool fills = !item.HasFixedWidth() && (Across() == Align::Fill || item.Width() == 0);
    return std::min(fills ? item.MaxSize().x : item.Width(), std::max(room, 0.0f));
}

float StackLayout::HeightInRow(LayoutBox& item, float width, float room) const {
    const float height = item.Height(width);
    // A fixed height is kept even if it is more than the row has; a fixed width in a column is cut
    // to the room.
    if (item.HasFixedHeight()) return height;
    return std::min(Across() == Align::Fill || height == 0 ? item.MaxSize().y : height, std::max(room, 0.0f));
}

std::vector<float> StackLayout::Lengths(Vec2 room) const {
    const float total = (IsRow() ? room.x : room.y) - Gaps();
    std::vector<float> lengths(Items().size());
    std::vector<float*> yielding;
    float weights = 0, flexibleContent = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        LayoutBox& item = *Items()[i];
        // Flexible items keep a length of 0 for now, so that the sums below count only the others.
        if (FlexOf(item) > 0) {
            weights += FlexOf(item);
            if (IsRow()) flexibleContent += item.Width();
            continue;
        }
        lengths[i] = IsRow() ? item.Width() : item.Height(WidthInColumn(item, room.x));
        // The pointers stay valid because `lengths` is never resized after this.
        if (IsRow() ? !item.HasFixedWidth() : item.Shrinks()) yielding.push_back(&lengths[i]);
    }

    // In a row, flexible items may claim their content's width, up to a third of the total. With a
    // total of 300, other items of 280 and flexible content of 150, the excess is 280 + 100 - 300
    // = 80, to be cut from the items that yield. In a column the claim is 0.
    const float excess = Sum(lengths) + std::min(flexibleContent, total * kFlexReserve) - total;
    if (excess > 0.01f) CutLongest(std::move(yielding), excess);

    const float spare = std::max(total - Sum(lengths), 0.0f);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const LayoutBox& item = *Items()[i];
        const float most = IsRow() ? item.MaxSize().x : item.MaxSize().y;
        // A spare 300 with weights of 1 and 2 gives 100 and 200. What an item's maximum cuts off
        // is not shared out again, but is left as spare room for Arrange.
        if (FlexOf(item) > 0) lengths[i] = std::min(spare * FlexOf(item) / weights, most);
    }
    return lengths;
}

void StackLayout::Arrange() {
    const Rect room = _options.Padding.Inside(Owner().LocalRect());
    const std::vector<float> lengths = Lengths(room.Size());
    const float spare = (IsRow() ? room.width : room.height) - Gaps() - Sum(lengths);
    // A single item has no gap to widen, and the division below would be by 0.
    const bool spreads = _options.Along == Align::Fill && lengths.size() > 1;
    const float gap = _options.Gap + (spreads ? std::max(spare, 0.0f) / static_cast<float>(lengths.size() - 1) : 0);

    // The spare room is negative when the items overflow, so centred ones stick out equally at
    // both ends: 120 in a room of 100 starts at -10.
    float along = spreads ? 0 : Offset(_options.Along, spare);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        LayoutBox& item = *Items()[i];
        const Vec2 size = IsRow() ? Vec2{lengths[i], HeightInRow(item, lengths[i], room.height)}
                                  : Vec2{WidthInColumn(item, room.width), lengths[i]};
        const Vec2 inset = IsRow() ? Vec2{along, Offset(Across(), room.height - size.y)}
                                   : Vec2{Offset(Across(), room.width - size.x), along};
        // The stack is measured downwards from the top while y grows upwards, hence the
        // subtraction.
        item.PlaceIn({room.x + inset.x, room.Max().y - inset.y - size.y, size.x, size.y});
        along += lengths[i] + gap;
    }
}

}  // namespace tavik
