/*
 * Measures and places items in equally wide columns. The column count and the cell width follow
 * from the room inside the padding, and the row heights follow from the cell width. Measuring and
 * arranging go through the same helpers, so the height reported for a width matches the rows later
 * arranged in it.
 */
#include "engine/layout/GridLayout.h"

#include "engine/Node.h"
#include "engine/layout/LayoutBox.h"

namespace tavik {

std::size_t GridLayout::ColumnsIn(float room) const {
    if (_options.Columns > 0) return static_cast<std::size_t>(_options.Columns);
    // Each column takes a cell and a gap except the last, which has no gap, so one gap is added to
    // the room. With cells of 100 and gaps of 16, a room of 332 gives 348.01 / 116, just over 3.
    // The 0.01 keeps rounding from losing a column on an exact fit.
    const float fitting = (room + _options.Gap + 0.01f) / std::max(_options.Cell.x + _options.Gap, 1.0f);
    return static_cast<std::size_t>(std::max(fitting, 1.0f));
}

float GridLayout::CellWidth(float room) const {
    return std::max((room + _options.Gap) / static_cast<float>(ColumnsIn(room)) - _options.Gap, 0.0f);
}

std::vector<float> GridLayout::RowHeights(float room) const {
    const std::size_t columns = ColumnsIn(room);
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make none.
    std::vector<float> heights((Items().size() + columns - 1) / columns, _options.Cell.y);
    if (_options.Cell.y > 0) return heights;
    for (std::size_t i = 0; i < Items().size(); ++i) {
        heights[i / columns] = std::max(heights[i / columns], Items()[i]->Height(CellWidth(room)));
    }
    return heights;
}

float GridLayout::ContentWidth() {
    float cell = _options.Cell.x;
    for (LayoutBox* item : Items()) cell = std::max(cell, item->Width());
    // With an automatic count, the unwrapped width is that of all items in one row.
    const float columns = static_cast<float>(_options.Columns > 0 ? _options.Columns : std::ssize(Items()));
    return std::max(columns * (cell + _options.Gap) - _options.Gap, 0.0f) + _options.Padding.Size().x;
}

float GridLayout::ContentHeight(float width) {
    // The loop adds a gap after every row, one too many, so the sum starts a gap short.
    float height = -_options.Gap;
    for (const float row : RowHeights(width - _options.Padding.Size().x)) height += row + _options.Gap;
    return std::max(height, 0.0f) + _options.Padding.Size().y;
}

void GridLayout::Arrange() {
    const Rect room = _options.Padding.Inside(Owner().LocalRect());
    const std::size_t columns = ColumnsIn(room.width);
    const float width = CellWidth(room.width);
    const std::vector<float> heights = RowHeights(room.width);

    float top = room.Max().y;
    for (std::size_t i = 0; i < Items().size(); ++i) {
        LayoutBox& item = *Items()[i];
        const std::size_t column = i % columns;
        const Vec2 cell{width, heights[i / columns]};
        const Vec2 size{item.HasFixedWidth() ? std::min(item.Width(), cell.x) : cell.x,
                        item.HasFixedHeight() ? std::min(item.Height(cell.x), cell.y) : cell.y};
        const Vec2 corner{room.x + static_cast<float>(column) * (width + _options.Gap), top - cell.y};
        const Vec2 min = corner + (cell - size) / 2;
        item.PlaceIn(Rect::Between(min, min + size));
        // Items of one row share its top, which moves down only after the last column.
        if (column + 1 == columns) top -= cell.y + _options.Gap;
    }
}

}  // namespace tavik
