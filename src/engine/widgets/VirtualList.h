#pragma once

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "engine/Component.h"
#include "engine/layout/Layout.h"

namespace tavik {

class ScrollView;

struct ListOptions {
    /// From the top of one row to the top of the next, so the gap is part of it.
    float RowHeight = 80;
    int Columns = 1;
    float Gap = 8;
    Insets Padding = 0;
};

/// A list or a grid of any length that builds only as many cells as can be seen, and fills them anew as they scroll
/// past. The cell of item 7 is named "Cell 7". It shares its node with a vertical `ScrollView`.
class VirtualList : public Component {
public:
    /// Shown while the list has been loaded with nothing. May be empty.
    Ref<Node> EmptyLook;

    explicit VirtualList(ListOptions options = {}) : _options(options) {}

    /// `build(parent)` makes one cell and returns its view, a component or the node itself; `fill(view, index)`, a
    /// method of `owner` or any function, shows an item in it.
    template <class Build, class Owner, class Fill>
    VirtualList& SetCells(Build build, Owner& owner, Fill fill) {
        using View = std::remove_reference_t<std::invoke_result_t<Build, Node&>>;
        _build = [build, show = Callback<View&, int>(owner, std::move(fill))](Node& parent) -> Filler {
            return [show, view = Ref<View>(build(parent))](int index) { show(*view, index); };
        };
        return *this;
    }

    int Count() const { return _count; }
    /// Shows `count` items, from the top.
    void Reload(int count);
    /// The same, staying where it is scrolled to.
    void Refresh(int count);
    void Refresh() { Refresh(_count); }
    /// Scrolls at once so that the item's row stands `rowsAbove` rows below the top edge.
    void JumpTo(int index, float rowsAbove = 0);

    const ListOptions& Options() const { return _options; }
    ScrollView& Scroller() const;

    void OnAdded() override;

private:
    using Filler = std::function<void(int)>;
    struct Cell {
        Ref<Node> Root;
        Filler Show;
        int Index = -1;
    };

    int Columns() const { return std::max(_options.Columns, 1); }
    int Rows() const { return (_count + Columns() - 1) / Columns(); }
    void ShowVisibleCells();
    Cell& CellFor(int index);
    void Place(Node& cell, int index) const;

    ListOptions _options;
    std::function<Filler(Node&)> _build;
    std::vector<Cell> _cells;
    int _count = 0;
    bool _isStale = false;
};

}  // namespace tavik
