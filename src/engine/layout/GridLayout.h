#pragma once

#include "engine/layout/Layout.h"

namespace tavik {

struct GridOptions {
    /// 0: as many as fit at the cell's width.
    int Columns = 0;
    /// The least width of a cell, which grows to fill the row, and its height (0: that of the row's tallest item).
    Vec2 Cell = {};
    float Gap = 16;
    Insets Padding = 0;
};

/// Rows of equally wide cells, filled from the top left.
class GridLayout : public Layout {
public:
    explicit GridLayout(GridOptions options) : _options(options) {}

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;

private:
    std::size_t ColumnsIn(float room) const;
    float CellWidth(float room) const;
    std::vector<float> RowHeights(float room) const;

    GridOptions _options;
};

}  // namespace tavik
