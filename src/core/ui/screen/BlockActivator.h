#pragma once

#include "engine/Node.h"

namespace tavik {

/// Keeps another node active for as long as it is enabled itself.
class BlockActivator : public Component {
public:
    Ref<Node> Target;

    void OnEnable() override { Mirror(true); }
    void OnDisable() override { Mirror(false); }

private:
    void Mirror(bool enabled) const {
        if (Target) Target->SetActive(enabled);
    }
};

}  // namespace tavik
