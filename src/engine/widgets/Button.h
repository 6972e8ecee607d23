#pragma once

#include <optional>

#include "engine/widgets/Control.h"

namespace tavik {

class Graphic;
class Label;

/// A control that is clicked. It sinks a little under the pointer.
class Button : public Control {
public:
    Event<> Clicked;
    /// The pointer has gone down on it, and has let go of it, click or no click.
    Event<> Pressed, Released;

    // Each of these may be empty.
    Ref<Graphic> TargetGraphic;
    Ref<Graphic> Icon;
    Ref<Label> Caption;
    /// Enabled only while the button is held.
    Ref<Graphic> Highlight;
    bool SinksWhenPressed = true;

    /// `handler` is a method of `owner` or any function.
    template <class Owner, class Handler>
    Button& OnClick(Owner& owner, Handler handler) {
        Clicked.Subscribe(owner, std::move(handler));
        return *this;
    }
    template <class Owner, class Handler>
    Button& OnClick(Ref<Owner> owner, Handler handler) {
        return OnClick(*owner, std::move(handler));
    }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override { LetGo(); }

protected:
    virtual void Activate() { Clicked.Raise(); }

private:
    void LetGo();

    bool _isHeld = false;
    bool _pressCounts = false;
    Vec3 _restScale;
    std::optional<Vec3> _sunkScale;
};

}  // namespace tavik
