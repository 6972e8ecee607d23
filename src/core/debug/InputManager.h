#pragma once

#include "engine/Component.h"

namespace tavik {

struct InputEvent;

/// The two debug keys: S saves the connection log, U asks the open table for a fresh snapshot.
class InputManager : public Component {
public:
    void Awake() override;

private:
    void OnInput(const InputEvent& event);
};

}  // namespace tavik
