/*
 * Shows a long list with a few cells that are handed from item to item. `Refresh` only sizes the
 * content and marks the cells stale; the filling waits for the layout pass, where
 * `ShowVisibleCells` frees the cells that went out of view, claims one for each visible item and
 * hides the rest. `SetCells` must have been called before anything is shown.
 */
#include "engine/widgets/VirtualList.h"

#include "base/Algorithms.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/widgets/ScrollView.h"

namespace tavik {

void VirtualList::OnAdded() {
    // Cells are filled only when the frame is laid out, by which time the data and the count agree again.
    Scroller().Scrolled.Subscribe(*this, [] { App().InvalidateLayout(); });
    App().LayingOut.Subscribe(*this, &VirtualList::ShowVisibleCells);
}

ScrollView& VirtualList::Scroller() const {
    return *Ref(Owner().Get<ScrollView>());
}

void VirtualList::Reload(int count) {
    Refresh(count);
    Scroller().ScrollToStart();
}

void VirtualList::Refresh(int count) {
    _count = std::max(count, 0);
    _isStale = true;
    // The last row has no gap after it: 3 rows of 80 with a gap of 8 take 232. No rows would give
    // -8, hence the maximum below.
    const float rows = static_cast<float>(Rows()) * _options.RowHeight - _options.Gap;
    Scroller().Content().SetSizeDelta({0, std::max(rows, 0.0f) + _options.Padding.Size().y});
    if (EmptyLook) EmptyLook->SetActive(_count == 0);
    App().InvalidateLayout();
}

void VirtualList::JumpTo(int index, float rowsAbove) {
    const int row = index / Columns();
    Scroller().SetOffset((static_cast<float>(row) - rowsAbove) * _options.RowHeight);
}

void VirtualList::ShowVisibleCells() {
    // Returning here leaves the stale mark set, so the refill happens once the list is active
    // again.
    if (!_build || !IsActiveAndEnabled()) return;
    const auto firstOfRowAt = [this](float depth, float rowsOn) {
        // The row is clamped while still a float, because casting one out of range to an integer
        // is undefined.
        const float row = std::floor((depth - _options.Padding.Top) / std::max(_options.RowHeight, 1.0f)) + rowsOn;
        return std::min(static_cast<int>(std::clamp(row, 0.0f, static_cast<float>(Rows()))) * Columns(), _count);
    };
    const int first = firstOfRowAt(Scroller().Offset(), 0);
    // One row more takes in a row cut by the bottom edge. With rows of 80, one column and no
    // padding, an offset of 100 and a height of 200 show items 1 to 3.
    const int end = firstOfRowAt(Scroller().Offset() + Owner().Size().y, 1);
    const bool isStale = std::exchange(_isStale, false);

    // Cells are freed before any is claimed, or new ones would be built needlessly.
    for (Cell& cell : _cells) {
        if (cell.Index < first || cell.Index >= end) cell.Index = -1;
    }
    for (int index = first; index < std::min(end, _count); ++index) {
        // Must be asked before `CellFor`, which gives the index to a cell.
        const bool isNew = !FindBy(_cells, &Cell::Index, index);
        Cell& cell = CellFor(index);
        Place(*cell.Root, index);
        if (!isNew && !isStale) continue;
        cell.Root->SetName(fmt::format("Cell {}", index)).SetActive(true).Wake();
        cell.Show(index);
    }
    for (const Cell& cell : _cells) cell.Root->SetActive(cell.Index >= 0);
}

VirtualList::Cell& VirtualList::CellFor(int index) {
    Cell* cell = FindBy(_cells, &Cell::Index, index);
    if (!cell) cell = FindBy(_cells, &Cell::Index, -1);
    if (!cell) {
        Node& content = Scroller().Content();
        Filler show = _build(content);
        // The cell's root is taken to be the last child of the content, so `build` must append its
        // node there.
        cell = &_cells.emplace_back(Cell{content.Child(content.ChildCount() - 1), std::move(show)});
    }
    cell->Index = index;
    return *cell;
}

void VirtualList::Place(Node& cell, int index) const {
    const Insets& padding = _options.Padding;
    // A width of 300 with 3 columns, a gap of 6 and no padding gives a pitch of 102 and cells 96
    // wide.
    const float pitch = (Owner().Size().x - padding.Size().x + _options.Gap) / static_cast<float>(Columns());
    const Vec2 size{pitch - _options.Gap, _options.RowHeight - _options.Gap};
    const int row = index / Columns(), column = index % Columns();
    const Vec2 corner{padding.Left + static_cast<float>(column) * pitch,
                      padding.Top + static_cast<float>(row) * _options.RowHeight};
    cell.SetAnchors(align::TopLeft, align::TopLeft).SetPivot(align::Center).SetSizeDelta(size);
    cell.SetAnchoredPosition((corner + size / 2) * Vec2{1, -1});
}

}  // namespace tavik
