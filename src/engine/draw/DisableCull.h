#pragma once

#include "engine/Application.h"
#include "engine/Component.h"

namespace tavik {

/// While one is enabled, the camera culls nothing: graphics are drawn even where they lie outside its view.
class DisableCull : public Component {
public:
    static bool IsInForce() { return App().State<Enabled>().count > 0; }

    void OnEnable() override { ++App().State<Enabled>().count; }
    void OnDisable() override { --App().State<Enabled>().count; }

private:
    struct Enabled {
        int count = 0;
    };
};

}  // namespace tavik
