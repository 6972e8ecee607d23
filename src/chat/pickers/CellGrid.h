#pragma once

#include <fmt/core.h>

#include <vector>

#include "base/Algorithms.h"
#include "engine/Node.h"
#include "engine/widgets/VirtualList.h"

// A scrolling grid of any kind of cell that has a `Data` type and `SetData(const Data*)`.
namespace tavik {

/// One row of a `CellGrid`.
template <class Cell>
class CellRow : public Component {
public:
    using Items = std::vector<typename Cell::Data>;

    std::vector<Ref<Cell>> rowCellViews;

    /// `data` must outlive the row. The cells past its end show nothing.
    void SetData(const Items& data, int startingIndex) {
        _data = &data;
        _startingIndex = startingIndex;
        RefreshCellView();
    }

    void RefreshCellView() {
        int index = _startingIndex;
        for (const Ref<Cell>& cell : rowCellViews) {
            cell->SetData(_data && index < CountOf(*_data) ? &(*_data)[index] : nullptr);
            ++index;
        }
    }

private:
    const Items* _data = nullptr;
    int _startingIndex = 0;
};

/// Feeds a virtual list with rows of cells.
template <class Cell>
class CellGrid : public Component {
public:
    using Data = typename Cell::Data;

    int NumberOfCellsPerRow = 8;
    Ref<VirtualList> Scroller;

    /// Becomes the source of `list`, whose rows it fills with `columns` cells made by `buildCell`.
    void Feed(VirtualList& list, int columns, Cell& (*buildCell)(Node& parent)) {
        Scroller = list;
        NumberOfCellsPerRow = columns;
        list.SetCells([this, buildCell](Node& parent) -> auto& { return BuildRow(parent, buildCell); }, *this,
                      &CellGrid::GetCellView);
    }

    const std::vector<Data>& Items() const { return _data; }
    /// The number of rows.
    int GetNumberOfCells() const { return (CountOf(_data) + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow; }
    float GetCellViewSize() const { return Scroller->Options().RowHeight; }

    void GetCellView(CellRow<Cell>& view, int row) const {
        const int first = row * NumberOfCellsPerRow;
        view.Owner().SetName(fmt::format("Cell {} to {}", first, first + NumberOfCellsPerRow - 1));
        view.SetData(_data, first);
    }

protected:
    /// Shows `_data` from the top.
    void Reload() { Scroller->Reload(GetNumberOfCells()); }

    std::vector<Data> _data;

private:
    CellRow<Cell>& BuildRow(Node& parent, Cell& (*buildCell)(Node&)) const {
        auto& row = parent.AddChild().Add<CellRow<Cell>>();
        const float width = 1 / static_cast<float>(NumberOfCellsPerRow);
        for (int column = 0; column < NumberOfCellsPerRow; ++column) {
            const float left = width * static_cast<float>(column);
            Node& cell = row.rowCellViews.emplace_back(buildCell(row.Owner()))->Owner();
            cell.SetAnchors({left, 0}, {left + width, 1}).SetSizeDelta({-Scroller->Options().Gap, 0});
        }
        return row;
    }
};

}  // namespace tavik
