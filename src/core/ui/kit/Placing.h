#pragma once

#include "engine/Node.h"
#include "engine/layout/LayoutBox.h"

// Each of these takes a node, a component or a kit view with a `Root`, and returns it, so they nest:
// `ui::Grow(ui::Named("Status", ui::Text(row)))`.
namespace tavik::ui {

template <class Thing>
Node& NodeOf(Thing& thing) {
    if constexpr (std::derived_from<Thing, Component>) {
        return thing.Owner();
    } else if constexpr (requires { thing.Root; }) {
        return thing.Root;
    } else {
        return thing;
    }
}

template <class Thing>
LayoutBox& BoxOf(Thing& thing) {
    return NodeOf(thing).template GetOrAdd<LayoutBox>();
}

template <class Thing>
Thing Named(std::string name, Thing&& thing) {
    NodeOf(thing).SetName(std::move(name));
    return thing;
}

/// A side of 0 fits the content, or fills a column.
template <class Thing>
Thing Sized(Thing&& thing, Vec2 size) {
    NodeOf(thing).SetSizeDelta(size);
    return thing;
}

/// Takes a share of the room left over in its row or column.
template <class Thing>
Thing Grow(Thing&& thing, float weight = 1) {
    BoxOf(thing).SetFlex(weight);
    return thing;
}

/// Pins it to a point of its parent, outside any layout. Without a size it keeps its own.
template <class Thing>
Thing At(Thing&& thing, Vec2 anchor, Vec2 offset = {}, std::optional<Vec2> size = {}) {
    Node& node = NodeOf(thing);
    node.Place(anchor, offset, size.value_or(node.SizeDelta()));
    if (anchor == align::Center) BoxOf(thing).SetFloating(true);
    return thing;
}

/// Covers its parent, outside any layout.
template <class Thing>
Thing Stretched(Thing&& thing, float margin = 0) {
    NodeOf(thing).Stretch(margin);
    return thing;
}

template <class Thing>
Thing Hidden(Thing&& thing) {
    NodeOf(thing).SetActive(false);
    return thing;
}

}  // namespace tavik::ui
