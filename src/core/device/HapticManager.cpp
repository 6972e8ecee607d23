/*
 * Plays short presets and builds gliding vibrations on the device. Trigger asks the preference and
 * the live table first, while Vibrate asks neither and only returns a tween that acts when it is
 * played.
 */
#include "core/device/HapticManager.h"

#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/motion/Tweens.h"

namespace tavik::HapticManager {
namespace {

std::optional<HapticPreset> PresetOf(MyHapticType type) {
    switch (type) {
        case MyHapticType::Selection: return HapticPreset::Selection;
        case MyHapticType::Success: return HapticPreset::Success;
        case MyHapticType::Warning: return HapticPreset::Warning;
        case MyHapticType::LightImpact: return HapticPreset::LightImpact;
        case MyHapticType::MediumImpact: return HapticPreset::MediumImpact;
        case MyHapticType::HeavyImpact: return HapticPreset::HeavyImpact;
        case MyHapticType::RigidImpact: return HapticPreset::RigidImpact;
        case MyHapticType::SoftImpact: return HapticPreset::SoftImpact;
        // Failure and None end here, so Trigger plays nothing for them.
        default: return std::nullopt;
    }
}

}  // namespace

bool IsHapticEnabled() {
    // Find may give null, which counts as switched off.
    UserPreferenceManager* preferences = Managers::Find<UserPreferenceManager>();
    return preferences && preferences->IsHapticEnabled();
}

void SetHapticEnabled(bool enabled) {
    Managers::Preferences().SetHapticEnabled(enabled);
}

void Trigger(MyHapticType type) {
    const LiveTable* table = LiveTable::Instance();
    if (!IsHapticEnabled() || (table && table->IsUserMissed())) return;
    if (const auto preset = PresetOf(type)) App().Get<Device>().PlayHaptic(*preset);
}

Tween Vibrate(Vibration from, Vibration to, float seconds) {
    const auto start = [=] { App().Get<Device>().StartVibration(from, seconds, HapticPreset::LightImpact); };
    // Runs with t going evenly from 0 to 1: an amplitude from 0.2 to 0.8 stands at 0.5 halfway. A
    // level equal to the first is not sent, because the start step has already set it; with equal
    // ends no change is sent at all.
    const auto glide = [=](float t) {
        const Vibration level{std::lerp(from.Amplitude, to.Amplitude, t), std::lerp(from.Frequency, to.Frequency, t)};
        if (level != from) App().Get<Device>().ChangeVibration(level);
    };
    return Count(0, 1, seconds, glide).Ease(ease::Linear).OnStart(start);
}

}  // namespace tavik::HapticManager
