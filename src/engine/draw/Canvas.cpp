/*
 * Keeps a canvas node measured in reference units and scaled to the screen's world height, fitting
 * it again whenever the screen changes.
 */
#include "engine/draw/Canvas.h"

#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {

void Layer::SetOrder(int order) {
    if (std::exchange(_order, order) != order) App().Invalidate();
}

void Canvas::OnAdded() {
    Fit();
    Screen::Current().Changed.Subscribe(*this, &Canvas::Fit);
}

void Canvas::Fit() {
    const Screen& screen = Screen::Current();
    const Vec2 size = screen.SizeIn(_reference);
    const float inherited = Owner().Parent() ? Owner().Parent()->WorldScale().y : 1;
    // World height 10, 1000 units and an inherited scale of 2 give 0.005.
    Owner().Place(align::Center, {}, size).SetLocalScale(screen.WorldSize().y / size.y / inherited).SetPosition({});
}

}  // namespace tavik
