#pragma once

#include "engine/Component.h"

namespace tavik {

/// The two debug keys: S saves the connection log, U asks the open table for a fresh snapshot.
class InputManager : public Component {
public:
    void Init() {}
    void Update() override;
};

}  // namespace tavik
