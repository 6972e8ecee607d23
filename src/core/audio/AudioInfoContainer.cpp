#include "core/audio/AudioInfoContainer.h"

#include <algorithm>

namespace tavik {

AudioClipInfo AudioInfoContainer::GetAudioClipInfo(std::string_view name) const {
    const auto entry = std::ranges::find(clips, name, &AudioClipInfo::name);
    return name.empty() || entry == clips.end() ? AudioClipInfo{} : *entry;
}

void AudioInfoContainer::SetAudioClipInfo(const AudioClipInfo& entry) {
    std::ranges::replace(clips, entry.name, entry, &AudioClipInfo::name);
}

}  // namespace tavik
