/*
 * Shows the effects with a volume slider each, under sliders for the two master volumes. The
 * sliders count in percent while the audio classes count from 0 to 1, so values are converted on
 * the way in and out. Master volumes go through the audio manager, which also stores them, while a
 * row changes just the entry in the loaded container.
 */
#include "core/audio/DebugAudioMenu.h"

#include "core/Managers.h"
#include "core/audio/AudioInfoContainer.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPlayer.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/VirtualList.h"

namespace tavik {
namespace {

constexpr float kPercent = 100;

AudioInfoContainer& Effects() {
    // Nothing is checked on the way, so the audio manager must have run Init before the menu is
    // opened or a row is filled.
    return *Managers::Audio().SoundsPlayer->SoundsContainer;
}

void ShowPercent(Label& label, float percent) {
    label.SetText(fmt::format("{:.0f}", percent));
}

}  // namespace

void DebugAudioMenuItem::SetData(const DebugAudioMenuItemData& data) {
    _codename = data.Codename;
    NameLabel->SetText(_codename);
    // Set silently, as showing a volume would otherwise call OnVolumeChanged and write it back.
    VolumeSlider->SetValueSilently(Effects().GetAudioClipInfo(_codename).volume * kPercent);
}

void DebugAudioMenuItem::OnVolumeChanged(float percent) const {
    AudioClipInfo entry = Effects().GetAudioClipInfo(_codename);
    entry.volume = percent / kPercent;
    Effects().SetAudioClipInfo(entry);
}

void DebugAudioMenuItem::PlayEntry() const {
    // Played through the manager, so effects that are switched off stay silent here too.
    Managers::Audio().PlaySound(_codename);
}

void DebugAudioMenuPanel::SetData(std::vector<DebugAudioMenuItemData> data) {
    // Stored before the reload, because FillCell reads the rows from here by index.
    _data = std::move(data);
    Scroller->Reload(static_cast<int>(_data.size()));
}

void DebugAudioMenu::Open() {
    Container->SetActive(true);
    // The names are collected on the first opening only; the master volumes below are read each
    // time, since they may have changed elsewhere.
    if (!std::exchange(_initiated, true)) {
        std::vector<DebugAudioMenuItemData> data;
        for (const AudioClipInfo& entry : Effects().clips) data.push_back({entry.name});
        Panel->SetData(std::move(data));
    }
    MusicSlider->SetValueSilently(Managers::Audio().MusicVolume() * kPercent);
    SoundSlider->SetValueSilently(Managers::Audio().SoundsVolume() * kPercent);
    ShowPercent(*MusicLabel, MusicSlider->Value());
    ShowPercent(*SoundLabel, SoundSlider->Value());
}

void DebugAudioMenu::Hide() {
    Container->SetActive(false);
}

void DebugAudioMenu::OnMusicChanged(float percent) const {
    ShowPercent(*MusicLabel, percent);
    Managers::Audio().SetMusicVolume(percent / kPercent);
}

void DebugAudioMenu::OnSoundChanged(float percent) const {
    ShowPercent(*SoundLabel, percent);
    Managers::Audio().SetSoundsVolume(percent / kPercent);
}

}  // namespace tavik
