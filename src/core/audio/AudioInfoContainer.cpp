/*
 * Holds a list of named sounds, filled from a packaged JSON list and searched by name. Lookups
 * return copies, so a change takes effect only through `SetAudioClipInfo`.
 */
#include "core/audio/AudioInfoContainer.h"

#include <algorithm>

#include "base/Json.h"
#include "platform/Resources.h"

namespace tavik {

void AudioInfoContainer::Load(std::string_view resource) {
    const Json entries = Json::Parse(Resources::Read(resource).value_or(""));
    // Loading replaces the earlier entries and does not add to them.
    clips.clear();
    for (const Json& entry : entries.Items()) {
        clips.push_back({.name = entry["name"].Text(),
                         .description = entry["description"].Text(),
                         .clips = entry["clips"].Texts(),
                         .volume = entry["volume"].Float(),
                         .solo = entry["solo"].Bool(),
                         .priority = entry["priority"].Bool(),
                         .loop = entry["loop"].Bool()});
    }
}

// The first entry of that name wins. An empty name gives an empty entry even if a nameless one is
// listed.
AudioClipInfo AudioInfoContainer::GetAudioClipInfo(std::string_view name) const {
    const auto entry = std::ranges::find(clips, name, &AudioClipInfo::name);
    return name.empty() || entry == clips.end() ? AudioClipInfo{} : *entry;
}

void AudioInfoContainer::SetAudioClipInfo(const AudioClipInfo& entry) {
    // An unknown name changes nothing; no entry is added.
    std::ranges::replace(clips, entry.name, entry, &AudioClipInfo::name);
}

}  // namespace tavik
