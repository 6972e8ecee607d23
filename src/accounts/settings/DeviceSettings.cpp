#include "accounts/settings/DeviceSettings.h"

#include "core/LiveTable.h"
#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "core/device/HapticManager.h"
#include "core/device/QualityManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/controls/SimpleIOSToggle.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"

namespace tavik {

namespace {

void FlipMusic() {
    Managers::Audio().SetMusicEnabled(!Managers::Audio().MusicEnabled());
}

void FlipSounds() {
    Managers::Audio().SetSoundsEnabled(!Managers::Audio().SoundsEnabled());
}

}  // namespace

void AudioSetSettings::OnEnable() {
    const AudioManager& audio = Managers::Audio();
    if (MusicSlider) MusicSlider->SetValueSilently(audio.MusicVolume());
    if (SoundSlider) SoundSlider->SetValueSilently(audio.SoundsVolume());
    if (MusicToggle) MusicToggle->SetOn(audio.MusicEnabled());
    if (SoundToggle) SoundToggle->SetOn(audio.SoundsEnabled());
}

void AudioSetSettings::SetMusicVolume(float volume) {
    Managers::Audio().SetMusicVolume(volume);
}

void AudioSetSettings::SetSoundVolume(float volume) {
    Managers::Audio().SetSoundsVolume(volume);
}

void AudioSetSettings::SwitchMusic() {
    FlipMusic();
    if (MusicToggle) MusicToggle->SlideTo(Managers::Audio().MusicEnabled());
}

void AudioSetSettings::SwitchSound() {
    FlipSounds();
    if (SoundToggle) SoundToggle->SlideTo(Managers::Audio().SoundsEnabled());
}

void SoundsOnOff::SwitchMusic() {
    FlipMusic();
    OnEnabled();
}

void SoundsOnOff::SwitchSounds() {
    FlipSounds();
    OnEnabled();
}

void SoundsOnOff::OnEnabled() {  // NOLINT(bugprone-virtual-near-miss)
    if (image) image->SetSprite(Managers::Audio().MusicEnabled() ? soundOn : soundOff);
}

void HapticSetSettings::OnEnable() {
    Toggle->SetOn(HapticManager::IsHapticEnabled());
}

void HapticSetSettings::ClickSwitchHaptic() {
    const bool enabled = !HapticManager::IsHapticEnabled();
    HapticManager::SetHapticEnabled(enabled);
    Toggle->SlideTo(enabled);
    if (enabled) HapticManager::Trigger(MyHapticType::Selection);
}

void SetQualityIndex::OnEnable() {
    ShowLevel(Managers::Quality().GetQuality());
}

void SetQualityIndex::Choose(int level) {
    ShowLevel(level);
    Managers::Quality().SetQuality(level);
}

void SetQualityIndex::ShowLevel(int level) const {
    OnButton->SetInteractable(level == QualityManager::kTopQuality);
    OffButton->SetInteractable(level < QualityManager::kTopQuality);
}

void CardsSortingsSettings::Start() {
    ShowSorting();
    GroupsToggle->SetOn(Managers::Preferences().CardsSortingGroups());
}

void CardsSortingsSettings::ShowSorting() const {
    Say(*SortingValue,
        Managers::Preferences().CardsSorting() != 0 ? "Common/Enum/HandSort/BySuitInv" : "Common/Enum/HandSort/BySuit");
}

void CardsSortingsSettings::ClickSwitchSorting() {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetCardsSorting(preferences.CardsSorting() == 1 ? 0 : 1);
    ShowSorting();
    if (LiveTable* table = LiveTable::Instance()) {
        table->ResortMainHand();
        table->RebulidMainHand();
    }
}

void CardsSortingsSettings::ClickSwitchGroups() {
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetCardsSortingGroups(!preferences.CardsSortingGroups());
    GroupsToggle->SlideTo(preferences.CardsSortingGroups());
    if (LiveTable* table = LiveTable::Instance()) table->RebulidMainHand();
}

}  // namespace tavik
