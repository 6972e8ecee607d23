#pragma once

#include <limits>

#include "base/Geometry.h"
#include "engine/Component.h"

namespace tavik {

class Label;

/// Keeps its node as large as a label's text, within limits.
class TextSizer : public Component {
public:
    enum Mode { None = 0, Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical };

    Ref<Label> text;
    Vec2 padding;
    Vec2 maxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 minSize;
    Mode controlAxes = Both;

    /// The limits of the text itself. Along an axis that is not controlled, both are the room it has.
    virtual float MinX() const { return Limits(minSize).x; }
    virtual float MinY() const { return Limits(minSize).y; }
    virtual float MaxX() const { return Limits(maxSize).x; }
    virtual float MaxY() const { return Limits(maxSize).y; }

    void Update() override;
    /// Sizes the node anew in the next frame.
    virtual void Refresh() { _forceRefresh = true; }

private:
    Vec2 Limits(Vec2 controlled) const;

    std::string _lastText;
    std::pair<float, int> _lastFont;
    Vec2 _lastSize;
    bool _forceRefresh = false;
};

/// Gives a label, its own unless set, the size that another's text has come to.
class MimicFontSize : public Component {
public:
    Ref<Label> Source;
    Ref<Label> Target;

    void OnEnable() override;
};

/// Gives a label, its own unless set, one size on a tablet's screen and another on a phone's.
class IPadText : public Component {
public:
    Ref<tavik::Label> Label;
    float SizeIPad = 0;
    float SizeIPhone = 0;

    void Start() override;

private:
    void Fit();
};

}  // namespace tavik
