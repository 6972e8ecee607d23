#pragma once

#include "engine/Component.h"

namespace tavik {

class Slider;

/// The developers' panel for trying out a gliding vibration.
class VibraTest : public Component {
public:
    Ref<Slider> IntensityStart, IntensityEnd;
    Ref<Slider> SrarpnessStart, SharpnessEnd;
    Ref<Slider> Duration;
    Ref<Node> Container;

    void SwitchContainer();
    void StartVirba();
};

}  // namespace tavik
