/*
 * Keeps the screen's size and converts it to the units of a reference screen.
 */
#include "engine/draw/Screen.h"

#include "engine/Application.h"

namespace tavik {

Screen& Screen::Current() {
    return App().State<Screen>();
}

void Screen::SetSize(Vec2 size, Rect safeArea) {
    const Vec2 oldSize = std::exchange(_size, Vec2{std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
    // Uses the new `_size`, so it has to come second.
    const Rect oldSafeArea = std::exchange(_safeArea, safeArea.IsEmpty() ? Rect::Between({}, _size) : safeArea);
    if (oldSize == _size && oldSafeArea == _safeArea) return;
    App().Invalidate();
    Changed.Raise();
}

// For 1334 by 750, an aspect of 2 gives 1500 by 750, and one of 1.5 gives 1334 by about 889.
Vec2 Screen::SafeSizeIn(Vec2 reference) const {
    const float aspect = _safeArea.width / _size.y;
    const float referenceAspect = reference.x / reference.y;
    return {aspect > referenceAspect ? aspect * reference.y : reference.x,
            aspect >= referenceAspect ? reference.y : reference.x / aspect};
}

Vec2 Screen::SizeIn(Vec2 reference) const {
    const float height = SafeSizeIn(reference).y;
    return {height * _size.x / _size.y, height};
}

}  // namespace tavik
