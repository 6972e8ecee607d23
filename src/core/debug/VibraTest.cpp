/*
 * Turns the slider values into one gliding vibration and stores the four levels in the
 * preferences, from which the panel's sliders take their starting values.
 */
#include "core/debug/VibraTest.h"

#include "core/Managers.h"
#include "core/device/HapticManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/widgets/Slider.h"

namespace tavik {
namespace {

constexpr float kShortestSeconds = 0.05f;
/// Time to take the finger off the device.
constexpr float kStartDelay = 1;

}  // namespace

void VibraTest::SwitchContainer() {
    Container->SetActive(!Container->IsActive());
}

void VibraTest::StartVirba() {
    const Vibration from{IntensityStart->Value(), SrarpnessStart->Value()};
    const Vibration to{IntensityEnd->Value(), SharpnessEnd->Value()};

    UserPreferenceManager& last = Managers::Preferences();
    last.HapticIntensityStart = from.Amplitude;
    last.HapticIntensityEnd = to.Amplitude;
    last.HapticSrarpnessStart = from.Frequency;
    last.HapticSharpnessEnd = to.Frequency;
    NewSequence().Insert(kStartDelay, HapticManager::Vibrate(from, to, std::max(Duration->Value(), kShortestSeconds)));
}

}  // namespace tavik
