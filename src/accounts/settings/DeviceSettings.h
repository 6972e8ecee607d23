#pragma once

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tavik {

class Button;
class Image;
class Label;
class SimpleIOSToggle;
class Slider;

/// The volumes and the switches of music and sounds. Each of its controls may be empty.
class AudioSetSettings : public Component {
public:
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<SimpleIOSToggle> MusicToggle, SoundToggle;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SwitchMusic();
    void SwitchSound();

    void OnEnable() override;
};

/// A button whose picture tells whether the music is on.
class SoundsOnOff : public Component {
public:
    /// May be empty.
    Ref<Image> image;
    Sprite soundOn, soundOff;

    void SwitchMusic();
    void SwitchSounds();
    /// Refreshes the picture.
    void OnEnabled();  // NOLINT(bugprone-virtual-near-miss): not meant to be OnEnable

    void Start() override { OnEnabled(); }
};

/// The vibration switch.
class HapticSetSettings : public Component {
public:
    Ref<SimpleIOSToggle> Toggle;

    void ClickSwitchHaptic();

    void OnEnable() override;
};

/// Two buttons that ask for lighter graphics and for the best ones.
class SetQualityIndex : public Component {
public:
    Ref<Button> OnButton, OffButton;

    void On() { Choose(1); }
    void Off() { Choose(2); }

    void OnEnable() override;

private:
    void Choose(int level);
    void ShowLevel(int level) const;
};

/// How the hand is laid out. A table in play follows at once.
class CardsSortingsSettings : public Component {
public:
    Ref<Label> SortingValue;
    Ref<SimpleIOSToggle> GroupsToggle;

    void ClickSwitchSorting();
    void ClickSwitchGroups();

    void Start() override;

private:
    void ShowSorting() const;
};

}  // namespace tavik
