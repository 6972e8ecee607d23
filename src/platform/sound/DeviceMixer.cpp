#include "platform/sound/DeviceMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <vector>

#include "base/Log.h"

namespace tavik {
namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kBufferFrames = 512;

struct Frame {
    float left, right;
};

/// SDL2_mixer decodes the clips and feeds the device. Its channels can neither seek nor change pitch, so the voices are
/// added up here, on its thread.
class DeviceMixer final : public Mixer {
public:
    explicit DeviceMixer(std::filesystem::path clipFolder) : _clipFolder(std::move(clipFolder)) {
        Mix_HookMusic(&DeviceMixer::Fill, this);
    }

    ~DeviceMixer() override {
        Mix_HookMusic(nullptr, nullptr);
        for (const auto& [name, chunk] : _clips) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    float Length(const std::string& clip) override { return static_cast<float>(Load(clip).size()) / kFramesPerSecond; }

    Voice Play(const Playback& playback, float position) override {
        const auto frames = Load(playback.Clip);
        if (frames.empty()) return 0;
        const std::scoped_lock lock(_mutex);
        std::erase_if(_voices, [](const auto& voice) { return voice.second.IsOver(); });
        _voices[++_lastVoice] = {playback, frames, std::max(0.0, double{position} * kFramesPerSecond),
                                 GainOf(playback.Group)};
        return _lastVoice;
    }

    void Adjust(Voice voice, float volume, float pitch) override {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _voices.find(voice); found != _voices.end()) {
            found->second.playback.Volume = volume;
            found->second.playback.Pitch = pitch;
        }
    }

    void Stop(Voice voice) override {
        const std::scoped_lock lock(_mutex);
        _voices.erase(voice);
    }

    bool IsPlaying(Voice voice) const override {
        const std::scoped_lock lock(_mutex);
        const auto found = _voices.find(voice);
        return found != _voices.end() && !found->second.IsOver();
    }

private:
    struct Sounding {
        Playback playback;
        std::span<const Frame> frames;
        double position;  // in frames
        float groupGain;

        bool IsOver() const { return !playback.Loop && position >= static_cast<double>(frames.size()); }

        void AddTo(std::span<Frame> output) {
            const float gain = playback.Volume * groupGain;
            for (Frame& frame : output) {
                if (IsOver()) return;
                const auto whole = static_cast<std::size_t>(position);
                const auto share = static_cast<float>(position - static_cast<double>(whole));
                const Frame &from = frames[whole % frames.size()], &to = frames[(whole + 1) % frames.size()];
                frame.left += gain * std::lerp(from.left, to.left, share);
                frame.right += gain * std::lerp(from.right, to.right, share);
                position += std::max(playback.Pitch, 0.0f);
            }
        }
    };

    static void Fill(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<DeviceMixer*>(self);
        const std::span output(reinterpret_cast<Frame*>(stream), bytes / sizeof(Frame));
        std::ranges::fill(output, Frame{});
        const std::scoped_lock lock(mixer._mutex);
        if (mixer._held) return;
        for (auto& [voice, sounding] : mixer._voices) sounding.AddTo(output);
        for (Frame& frame : output) frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
    }

    void OnSettingsChanged() override {
        const std::scoped_lock lock(_mutex);
        _held = IsPaused();
        for (auto& [voice, sounding] : _voices) sounding.groupGain = GainOf(sounding.playback.Group);
    }

    /// Reads a clip on first use; one that cannot be read is reported once and stays empty.
    std::span<const Frame> Load(const std::string& clip) {
        const auto [entry, isNew] = _clips.try_emplace(clip);
        Mix_Chunk*& chunk = entry->second;
        if (isNew) {
            chunk = Mix_LoadWAV((_clipFolder / (clip + ".wav")).c_str());
            if (!chunk) log::Warning("The sound \"{}\" cannot be played: {}", clip, Mix_GetError());
        }
        if (!chunk) return {};
        return {reinterpret_cast<const Frame*>(chunk->abuf), chunk->alen / sizeof(Frame)};
    }

    std::filesystem::path _clipFolder;
    std::map<std::string, Mix_Chunk*> _clips;
    Voice _lastVoice = 0;

    mutable std::mutex _mutex;  // guards what follows
    std::map<Voice, Sounding> _voices;
    bool _held = false;
};

}  // namespace

std::unique_ptr<Mixer> OpenDeviceMixer(std::filesystem::path clipFolder) {
    constexpr int kStereo = 2, kNoFormatChanges = 0;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, kNoFormatChanges) == 0) {
        return std::make_unique<DeviceMixer>(std::move(clipFolder));
    }
    log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace tavik
