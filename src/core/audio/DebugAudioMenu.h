#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

// A debug panel in which every effect can be heard and its volume tried out.
namespace tavik {

class Label;
class Slider;
class VirtualList;

struct DebugAudioMenuItemData {
    std::string Codename;
};

/// The row of one effect.
class DebugAudioMenuItem : public Component {
public:
    Ref<Label> NameLabel;
    Ref<Slider> VolumeSlider;

    void SetData(const DebugAudioMenuItemData& data);
    /// The new volume lasts until the game ends.
    void OnVolumeChanged(float percent) const;
    void PlayEntry() const;

private:
    std::string _codename;
};

/// The list of effects.
class DebugAudioMenuPanel : public Component {
public:
    Ref<VirtualList> Scroller;

    void SetData(std::vector<DebugAudioMenuItemData> data);
    void FillCell(DebugAudioMenuItem& cell, int index) const { cell.SetData(_data.at(index)); }

private:
    std::vector<DebugAudioMenuItemData> _data;
};

/// The list under the two master volumes.
class DebugAudioMenu : public Component {
public:
    Ref<Node> Container;
    Ref<DebugAudioMenuPanel> Panel;
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<Label> MusicLabel, SoundLabel;

    void Open();
    void Hide();
    void OnMusicChanged(float percent) const;
    void OnSoundChanged(float percent) const;

private:
    bool _initiated = false;
};

/// Hidden until it is opened; it then fills `parent`.
DebugAudioMenu& BuildDebugAudioMenu(Node& parent);

}  // namespace tavik
