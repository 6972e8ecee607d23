#pragma once

#include "engine/Component.h"
#include "engine/draw/Screen.h"

namespace tavik {

/// Draws its node's subtree in tree order, above every layer of a lower order and clear of any mask around it. What is
/// in no layer is the world, which is sorted by depth and lies just under order 0.
class Layer : public Component {
public:
    explicit Layer(int order = 0) : _order(order) {}

    int Order() const { return _order; }
    void SetOrder(int order);

private:
    int _order;
};

/// A layer whose node covers the screen and is measured in the units of a reference screen.
class Canvas : public Layer {
public:
    static constexpr Vec2 kTableUnits = Screen::kTableUnits;
    static constexpr Vec2 kMenuUnits = Screen::kMenuUnits;

    explicit Canvas(int order = 0, Vec2 reference = kMenuUnits) : Layer(order), _reference(reference) {}

    void OnAdded() override;

private:
    void Fit();

    Vec2 _reference;
};

}  // namespace tavik
