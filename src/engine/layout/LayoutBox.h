#pragma once

#include <optional>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Label;
class Layout;

/// How large a node wants to be. A layout gives one to each of its children.
///
/// The size given to the node by hand (`SetSize`, `Place`, a tween) is kept. Along an axis where that is 0, the node
/// fits its content: the children of its layout, or the text of its label.
class LayoutBox : public Component {
public:
    /// The node's share of the room left over in its row or column.
    LayoutBox& SetFlex(float weight);
    float Flex() const { return _flex; }
    /// Lets a column that is too short take height from the node.
    LayoutBox& SetShrinks(bool shrinks);
    bool Shrinks() const { return _shrinks; }
    /// Bounds on the size that the content asks for; 0 is no bound.
    LayoutBox& SetMinSize(Vec2 size);
    LayoutBox& SetMaxSize(Vec2 size);
    Vec2 MaxSize() const { return _maxSize; }
    /// A floating node is left alone by its parent's layout. So is one anchored anywhere but at the centre.
    LayoutBox& SetFloating(bool floating);
    bool IsFloating() const;

    // For layouts.

    bool HasFixedWidth() const { return _fixed.x > 0; }
    bool HasFixedHeight() const { return _fixed.y > 0; }
    float Width();
    float Height(float width);
    /// `slot` is in the parent's space. A node that was moved by hand stays there until its slot changes.
    void PlaceIn(Rect slot);

    void OnAdded() override;

    static constexpr float kUnlimited = 1e6f;

private:
    friend class LayoutPass;

    /// Takes note of a size set by hand, and forgets the last pass's measurements.
    void Prepare();
    void FitContent();
    void Resize(Vec2 sizeDelta);
    LayoutBox& Changed();

    float _flex = 0;
    bool _shrinks = false;
    bool _floating = false;
    Vec2 _minSize;
    Vec2 _maxSize{kUnlimited, kUnlimited};

    Vec2 _fixed;
    Vec2 _lastSize;
    std::optional<Vec2> _lastPosition;

    Layout* _layout = nullptr;  // these four hold for one pass
    Label* _label = nullptr;
    std::optional<float> _width;
    std::optional<Vec2> _heightAtWidth;
};

}  // namespace tavik
