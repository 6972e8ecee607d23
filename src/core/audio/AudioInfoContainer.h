#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace tavik {

/// A named sound.
struct AudioClipInfo {
    std::string name;
    std::string description;
    /// One is chosen at random each time.
    std::vector<std::string> clips;
    float volume = 0;
    /// The same clip does not play twice at once.
    bool solo = false;
    /// With `solo`: the new playing replaces the old one instead of being skipped.
    bool priority = false;
    bool loop = false;
};

/// The sounds, or the pieces of music, that can be played by name.
class AudioInfoContainer : public Component {
public:
    std::vector<AudioClipInfo> clips;

    /// Takes the entries of a packaged JSON list.
    void Load(std::string_view resource);

    /// An empty entry when none has that name.
    AudioClipInfo GetAudioClipInfo(std::string_view name) const;
    /// Replaces every entry of the same name.
    void SetAudioClipInfo(const AudioClipInfo& entry);
};

}  // namespace tavik
