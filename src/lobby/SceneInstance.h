#pragma once

#include "engine/Application.h"

namespace tavik {

/// Gives a component class its one live `Instance`.
template <class Self>
class SceneInstance {
public:
    /// Null outside the scene that has one.
    static Self* Instance() {
        Self* instance = App().State<Ref<Self>>().Get();
        return instance && instance->IsLive() ? instance : nullptr;
    }

    /// Whether a newer one may take its place. A class whose instance can outlive its scene has its own answer.
    bool GivesWay() const { return false; }

protected:
    /// False when there already is one.
    bool BecomeInstance() {
        if (!Instance() || Instance()->GivesWay()) App().State<Ref<Self>>() = static_cast<Self*>(this);
        return Instance() == this;
    }
};

}  // namespace tavik
