#include "platform/sound/DeviceMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "platform/Library.h"
#include "platform/MainLoop.h"
#include "platform/sound/ServerStream.h"

namespace tavik {
namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kStereo = 2;
/// Sounds answer the player's moves, so their device takes a little at a time and wakes about 90 times a second...
constexpr int kSoundsBufferFrames = 512;
/// ...while the music may start or change a third of a second late, so its device wakes only about six times a second,
/// which is most of what the game does at rest...
constexpr int kMusicBufferFrames = 16384;
/// ...or, where it goes to the sound server on a stream of its own, a queue twice as long, which wakes half as often:
/// there its volume, a pause, its start from silence and its stop act at once, and only a change within the music
/// comes late.
constexpr int kMusicQueuedFrames = 2 * kMusicBufferFrames;
/// A clip longer than this (the music) is read from its file as it plays, or else let go of while nothing plays it.
constexpr std::size_t kLongestKeptFrames = 10 * kFramesPerSecond;
constexpr std::size_t kStreamBlockFrames = 1 << 15;
constexpr float kPerSampleStep = 1.0f / 32768;

/// What the mixer takes from SDL2_mixer, which is opened with the device, as it brings libraries for kinds of music
/// and sound servers that the game never uses.
struct MixerLibrary {
    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
    TAVIK_LIBRARY_FUNCTION(OpenAudioDevice, Mix_OpenAudioDevice);
    TAVIK_LIBRARY_FUNCTION(HookMusic, Mix_HookMusic);
    TAVIK_LIBRARY_FUNCTION(CloseAudio, Mix_CloseAudio);

    bool Find(const Library& library) { return library.FindAll(OpenAudioDevice, HookMusic, CloseAudio); }
};

struct Frame {
    float left, right;
};

/// Clips are kept as they come, in 16 bits, which takes half the memory of the mixer's floats.
struct StoredFrame {
    std::int16_t left, right;

    Frame ToFrame() const { return {left * kPerSampleStep, right * kPerSampleStep}; }
};

/// Where the frames of a clip lie in its file, when they are already in the mixer's rate and layout.
struct StreamedClip {
    std::filesystem::path file;
    long offset = 0;
    std::size_t frames = 0;
};

std::uint32_t LittleEndian(const char* bytes, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Nothing for a file that is not plain 16-bit stereo PCM at the mixer's rate.
std::optional<StreamedClip> FindFrames(const std::filesystem::path& file) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    bool plain = false;
    for (char header[8]; in.read(header, sizeof header);) {
        const std::string_view id(header, 4);
        const std::uint32_t size = LittleEndian(header + 4, 4);
        if (id == "data") {
            if (!plain) return std::nullopt;
            return StreamedClip{file, static_cast<long>(in.tellg()), size / sizeof(StoredFrame)};
        }
        std::streamoff skip = size + (size & 1);
        if (id == "fmt ") {
            char format[16];
            if (size < sizeof format || !in.read(format, sizeof format)) return std::nullopt;
            plain = LittleEndian(format, 2) == 1 && LittleEndian(format + 2, 2) == 2 &&
                    LittleEndian(format + 4, 4) == kFramesPerSecond && LittleEndian(format + 14, 2) == 16;
            skip -= sizeof format;
        }
        in.seekg(skip, std::ios::cur);
    }
    return std::nullopt;
}

/// Reads a streamed clip a block at a time, on the device's thread; what the file lacks is silence.
class ClipReader {
public:
    explicit ClipReader(const StreamedClip& clip) : _file(std::fopen(clip.file.c_str(), "rb")), _offset(clip.offset) {}
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;
    ~ClipReader() {
        if (_file) std::fclose(_file);
    }

    Frame At(std::size_t index) {
        const auto run = Run(index, 1);
        return run.empty() ? Frame{} : run.front().ToFrame();
    }

    /// Up to `count` frames from `index` on, those of them that lie together; none where the file lacks them.
    std::span<const StoredFrame> Run(std::size_t index, std::size_t count) {
        if (index < _start || index - _start >= _block.size()) Fill(index);
        if (index - _start >= _block.size()) return {};
        return std::span<const StoredFrame>(_block)
            .subspan(index - _start)
            .first(std::min(count, _block.size() - (index - _start)));
    }

private:
    void Fill(std::size_t index) {
        _start = index;
        _block.resize(kStreamBlockFrames);
        const long at = _offset + static_cast<long>(index * sizeof(StoredFrame));
        const bool placed = _file && std::fseek(_file, at, SEEK_SET) == 0;
        _block.resize(placed ? std::fread(_block.data(), sizeof(StoredFrame), _block.size(), _file) : 0);
    }

    std::FILE* _file;
    long _offset;
    std::size_t _start = 0;
    std::vector<StoredFrame> _block;
};

/// The clip in the mixer's rate and layout; nothing if it cannot be read.
std::vector<StoredFrame> ReadClip(const std::filesystem::path& file) {
    SDL_AudioSpec layout{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &bytes, &length)) return {};
    SDL_AudioCVT conversion{};
    std::vector<StoredFrame> frames;
    const auto take = [&frames](const Uint8* converted, std::size_t size) {
        frames.resize(size / sizeof(StoredFrame));
        std::memcpy(frames.data(), converted, frames.size() * sizeof(StoredFrame));
    };
    const int built =
        SDL_BuildAudioCVT(&conversion, layout.format, layout.channels, layout.freq, AUDIO_S16SYS, 2, kFramesPerSecond);
    if (built == 0) {
        take(bytes, length);
    } else if (built > 0) {
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(conversion.len_mult, 1));
        std::copy_n(bytes, length, buffer.begin());
        conversion.buf = buffer.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) == 0) take(buffer.data(), static_cast<std::size_t>(conversion.len_cvt));
    }
    SDL_FreeWAV(bytes);
    return frames;
}

/// SDL reads the clips and SDL2_mixer feeds the device. Its channels can neither seek nor change pitch, so the voices
/// are added up here, on the devices' threads.
///
/// The music plays on SDL2_mixer's device, which takes long buffers and so wakes rarely; the sounds on a device of
/// their own with short ones, which is open only while they play and for a while after. Where the system gives only
/// one device at a time, everything plays on the mixer's, at the sounds' pace.
class DeviceMixer final : public Mixer {
public:
    using Seconds = std::chrono::duration<double>;

    DeviceMixer(const MixerLibrary& library, std::filesystem::path clipFolder, Seconds soundsDeviceRest)
        : _mix(library), _clipFolder(std::move(clipFolder)), _soundsDeviceRest(soundsDeviceRest) {}

    ~DeviceMixer() override {
        _music.reset();
        if (_soundsDevice) SDL_CloseAudioDevice(_soundsDevice);
        if (_closing.joinable()) _closing.join();
        _mix.HookMusic(nullptr, nullptr);
        _mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// False without a device.
    bool Open() {
        // Whether the system gives a second device shows only while one is open. A device plays out what it holds
        // before it closes, which for the music's long buffers takes three quarters of a second; so the sounds' device
        // is opened first, and it is the one closed, off this thread unless everything is to play on one device.
        _soundsDeviceFailed = true;  // a system with one device is no fault, so this try is not reported
        const bool sounds = OpenSoundsDevice();
        const char* const driver = SDL_GetCurrentAudioDriver();
        if (sounds && driver && std::string_view(driver) == "pulseaudio") {
            _music =
                ServerStream::Open("Tavik", "Music", kFramesPerSecond, kMusicQueuedFrames, &Fill<Device::Music>, this);
            if (_music) {
                CloseSoundsDeviceAside();
                return true;
            }
        }
        const bool music = OpenMixerDevice(kMusicBufferFrames);
        if (sounds && music) {
            CloseSoundsDeviceAside();
            return true;
        }
        if (sounds) SDL_CloseAudioDevice(std::exchange(_soundsDevice, 0));
        if (!sounds && !music) return false;
        if (music) _mix.CloseAudio();
        log::Info("The sound device takes one stream at a time, so the music plays at the sounds' pace");
        _oneDevice = true;
        return OpenMixerDevice(kSoundsBufferFrames);
    }

    float Length(const std::string& clip) override {
        if (!_lengths.contains(clip)) Load(clip);
        return static_cast<float>(_lengths[clip]) / kFramesPerSecond;
    }

    Voice Play(const Playback& playback, float position) override {
        const auto frames = Load(playback.Clip);
        const auto streamed = _streams.find(playback.Clip);
        const bool isStreamed = streamed != _streams.end();
        if (frames.empty() && !isStreamed) return 0;
        auto reader = isStreamed ? std::make_shared<ClipReader>(streamed->second) : nullptr;
        const Device device = playback.Group != kMusicGroup && OpenSoundsDevice() ? Device::Sounds : Device::Music;
        // The music's stream plays at the music's volume, which a sound must not take.
        if (device == Device::Music && playback.Group != kMusicGroup && _music && _music->CarriesGain()) return 0;
        const ServerStream::Lock streamLock(MusicStreamFor(device));
        bool fromSilence = false;
        {
            const std::scoped_lock lock(_mutex);
            std::erase_if(_voices, [](const auto& voice) { return voice.second.IsOver(); });
            std::erase_if(_endings, [](const Sounding& ending) { return ending.IsOver(); });
            if (device == Device::Sounds) _soundsLastHeard = Steady::now();
            fromSilence = static_cast<bool>(streamLock) && _musicSilentFrames >= kMusicQueuedFrames;
            _voices[++_lastVoice] = {playback,
                                     device,
                                     frames,
                                     std::move(reader),
                                     isStreamed ? streamed->second.frames : frames.size(),
                                     std::max(0.0, double{position} * kFramesPerSecond),
                                     GainOn(device, playback.Group)};
            LetGoOfIdleClips();
        }
        // What the stream holds is silence, so the voice is heard at once in its place.
        if (fromSilence) _music->DropQueued();
        return _lastVoice;
    }

    double Poll() override {
        constexpr double kNothingAwaited = std::numeric_limits<double>::infinity();
        if (!_soundsDevice) return kNothingAwaited;
        Seconds heardAgo{};
        {
            const std::scoped_lock lock(_mutex);
            const Steady::time_point now = Steady::now();
            for (const auto& [id, voice] : _voices) {
                if (voice.device == Device::Sounds && !voice.IsOver()) _soundsLastHeard = now;
            }
            heardAgo = now - _soundsLastHeard;
        }
        if (heardAgo <= _soundsDeviceRest) return (_soundsDeviceRest - heardAgo).count();
        // Its thread takes the lock while it plays, until it has closed.
        CloseSoundsDeviceAside();
        return kNothingAwaited;
    }

    void Adjust(Voice voice, float volume, float pitch) override {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _voices.find(voice); found != _voices.end()) {
            found->second.playback.Volume = volume;
            found->second.playback.Pitch = pitch;
        }
    }

    void Stop(Voice voice) override {
        const ServerStream::Lock streamLock(MusicStreamFor(Device::Music));
        bool cut = false;
        {
            const std::scoped_lock lock(_mutex);
            const auto found = _voices.find(voice);
            if (found == _voices.end()) return;
            std::erase_if(_endings, [](const Sounding& ending) { return ending.IsOver(); });
            Sounding& stopped = found->second;
            // The music's stream is queued well ahead, and a track is stopped when its clock says that it has ended,
            // which may be before its end is queued: then it plays to that end...
            const bool onStream = static_cast<bool>(streamLock) && stopped.device == Device::Music;
            if (onStream && !stopped.IsOver() && stopped.IsEnding()) {
                _endings.push_back(std::move(stopped));
            } else {
                // ...and otherwise, with nothing else left on the stream, it falls silent at once.
                cut = onStream && !stopped.IsOver();
            }
            _voices.erase(found);
            cut = cut && _endings.empty() && std::ranges::none_of(_voices, [](const auto& other) {
                      return other.second.device == Device::Music && !other.second.IsOver();
                  });
            if (cut) _musicSilentFrames = kMusicQueuedFrames;
            LetGoOfIdleClips();
        }
        if (cut) _music->DropQueued();
    }

    bool IsPlaying(Voice voice) const override {
        const std::scoped_lock lock(_mutex);
        const auto found = _voices.find(voice);
        return found != _voices.end() && !found->second.IsOver();
    }

private:
    /// The devices that voices play on.
    enum class Device { Music, Sounds };

    struct Sounding {
        Playback playback;
        Device device;
        std::span<const StoredFrame> frames;
        std::shared_ptr<ClipReader> reader;  // in place of the frames, for a streamed clip
        std::size_t length;
        double position;  // in frames
        float groupGain;
        std::optional<float> lastGain;  // where the last buffer ended, to glide from

        bool IsOver() const { return !playback.Loop && position >= static_cast<double>(length); }
        /// Within the music's queue of its end.
        bool IsEnding() const {
            return !playback.Loop && static_cast<double>(length) - position <= double{kMusicQueuedFrames};
        }
        Frame At(std::size_t index) const { return reader ? reader->At(index) : frames[index].ToFrame(); }
        std::span<const StoredFrame> Run(std::size_t index, std::size_t count) const {
            return reader ? reader->Run(index, count) : frames.subspan(index, std::min(count, frames.size() - index));
        }

        /// Adds the voice to a buffer; returns the largest gain that it plays at there.
        float AddTo(std::span<Frame> output) {
            // A change of volume glides over the buffer, which for the music is long enough to hear a step in.
            const float gain = playback.Volume * groupGain, from = lastGain.value_or(gain);
            lastGain = gain;
            const Gain glide{from, (gain - from) / static_cast<float>(std::max<std::size_t>(output.size(), 1))};
            if (playback.Pitch == 1 && position == std::floor(position)) {
                AddInStep(output, glide);
            } else {
                AddResampled(output, glide);
            }
            return std::max(from, gain);
        }

    private:
        /// The gain at each frame of a buffer.
        struct Gain {
            float first, step;
            float At(std::size_t frame) const { return first + step * static_cast<float>(frame + 1); }
        };

        /// At its own pace, every frame falls on one of the clip's, so runs of them are added as they lie.
        void AddInStep(std::span<Frame> output, Gain glide) {
            auto whole = static_cast<std::size_t>(position);
            for (std::size_t done = 0; done < output.size() && (playback.Loop || whole < length);) {
                const std::size_t index = whole % length;
                const std::size_t wanted = std::min(output.size() - done, length - index);
                const std::span<const StoredFrame> run = Run(index, wanted);
                const std::size_t count = run.empty() ? wanted : run.size();  // what the file lacks is silence
                AddRun(run, output.subspan(done), glide, done);
                whole += count;
                done += count;
            }
            position = static_cast<double>(whole);
        }

        /// The loop that all the music goes through, kept plain for the compiler to do several frames at once: the
        /// gain is counted from the buffer's start in 32 bits and carries the samples' scale, a power of two.
        static void AddRun(std::span<const StoredFrame> run, std::span<Frame> output, Gain glide, std::size_t start) {
            const float first = glide.first * kPerSampleStep, step = glide.step * kPerSampleStep;
            const auto count = static_cast<std::int32_t>(run.size()), offset = static_cast<std::int32_t>(start) + 1;
            const StoredFrame* from = run.data();
            Frame* to = output.data();
            for (std::int32_t i = 0; i < count; ++i) {
                const float gain = first + step * static_cast<float>(offset + i);
                to[i].left += gain * static_cast<float>(from[i].left);
                to[i].right += gain * static_cast<float>(from[i].right);
            }
        }

        void AddResampled(std::span<Frame> output, Gain glide) {
            for (std::size_t i = 0; i < output.size() && !IsOver(); ++i) {
                const auto whole = static_cast<std::size_t>(position);
                const auto share = static_cast<float>(position - static_cast<double>(whole));
                const Frame before = At(whole % length), after = At((whole + 1) % length);
                output[i].left += glide.At(i) * std::lerp(before.left, after.left, share);
                output[i].right += glide.At(i) * std::lerp(before.right, after.right, share);
                position += std::max(playback.Pitch, 0.0f);
            }
        }
    };

    using Steady = std::chrono::steady_clock;

    bool OpenMixerDevice(int bufferFrames) {
        constexpr int kNoFormatChanges = 0;
        if (_mix.OpenAudioDevice(kFramesPerSecond, AUDIO_F32SYS, kStereo, bufferFrames, nullptr, kNoFormatChanges)) {
            return false;
        }
        _mix.HookMusic(&DeviceMixer::Fill<Device::Music>, this);
        return true;
    }

    /// False where there is no second device, and then the sounds play on the mixer's.
    bool OpenSoundsDevice() {
        if (_soundsDevice || _oneDevice) return _soundsDevice != 0;
        SDL_AudioSpec wanted{.freq = kFramesPerSecond,
                             .format = AUDIO_F32SYS,
                             .channels = kStereo,
                             .samples = kSoundsBufferFrames,
                             .callback = &DeviceMixer::Fill<Device::Sounds>,
                             .userdata = this};
        constexpr int kOutput = 0, kNoChanges = 0;
        _soundsDevice = SDL_OpenAudioDevice(nullptr, kOutput, &wanted, nullptr, kNoChanges);
        if (!_soundsDevice) {
            if (!std::exchange(_soundsDeviceFailed, true)) {
                log::Warning("No second sound device opens, so the sounds play late or not at all: {}", SDL_GetError());
            }
            return false;
        }
        _soundsDeviceFailed = false;
        {
            const std::scoped_lock lock(_mutex);
            _soundsLastHeard = Steady::now();
        }
        SDL_PauseAudioDevice(_soundsDevice, 0);
        WakeMainLoop();  // which polls the mixer then, and so learns when to close the device, even at rest
        return true;
    }

    /// A device plays out what it holds before it closes, and a stream that never started may wait on its server for
    /// longer, so it is closed on a thread of its own; the game runs on, and a sound meanwhile opens another.
    void CloseSoundsDeviceAside() {
        if (_closing.joinable()) _closing.join();  // done long ago, as it comes after a rest
        _closing = std::thread([device = std::exchange(_soundsDevice, 0)] { SDL_CloseAudioDevice(device); });
    }

    template <Device kDevice>
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<DeviceMixer*>(self);
        const std::span output(reinterpret_cast<Frame*>(stream), bytes / sizeof(Frame));
        std::ranges::fill(output, Frame{});
        const std::scoped_lock lock(mixer._mutex);
        if (mixer._held) return;
        float loudest = 0;  // the most that the voices can add up to, as a clip's samples stay within full scale
        bool sounding = false;
        for (auto& [voice, played] : mixer._voices) {
            if (played.device != kDevice || played.IsOver()) continue;
            loudest += played.AddTo(output);
            sounding = true;
        }
        if constexpr (kDevice == Device::Music) {
            for (Sounding& ending : mixer._endings) {
                if (ending.IsOver()) continue;
                loudest += ending.AddTo(output);
                sounding = true;
            }
            mixer._musicSilentFrames = sounding ? 0 : mixer._musicSilentFrames + output.size();
        }
        if (loudest <= 1) return;
        for (Frame& frame : output) frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
    }

    void OnSettingsChanged() override {
        // A held stream stops before the voices are held, and goes on after they are let go, so that it is given no
        // silence between.
        if (_music) {
            _music->SetGain(GainOf(kMusicGroup));
            if (IsPaused()) _music->SetHeld(true);
        }
        {
            const std::scoped_lock lock(_mutex);
            _held = IsPaused();
            for (auto& [voice, sounding] : _voices) {
                sounding.groupGain = GainOn(sounding.device, sounding.playback.Group);
            }
            for (Sounding& ending : _endings) ending.groupGain = GainOn(ending.device, ending.playback.Group);
        }
        if (_music && !IsPaused()) _music->SetHeld(false);
    }

    /// What a voice of `group` is multiplied by on `device`: the music's stream may carry the music's volume itself.
    float GainOn(Device device, std::string_view group) const {
        return device == Device::Music && group == kMusicGroup && _music && _music->CarriesGain() ? 1.0f
                                                                                                  : GainOf(group);
    }

    /// Taken while the music's voices change, before the mixer's lock, in the order that the stream's thread takes
    /// them; null where the music plays on SDL's device, or the voice is not the music's.
    const ServerStream* MusicStreamFor(Device device) const { return device == Device::Music ? _music.get() : nullptr; }

    /// Reads a clip on first use; one that cannot be read is reported once and stays empty.
    std::span<const StoredFrame> Load(const std::string& clip) {
        const auto [entry, isNew] = _clips.try_emplace(clip);
        std::vector<StoredFrame>& frames = entry->second;
        if (isNew) {
            const std::filesystem::path file = _clipFolder / (clip + ".wav");
            if (auto found = FindFrames(file); found && found->frames > kLongestKeptFrames) {
                _lengths[clip] = found->frames;
                _streams.emplace(clip, std::move(*found));
                return {};
            }
            frames = ReadClip(file);
            if (frames.empty()) log::Warning("The sound \"{}\" cannot be played: {}", clip, SDL_GetError());
            _lengths[clip] = frames.size();
            _latestClip = clip;
        }
        return frames;
    }

    /// Long clips are read again when they are next played; the latest is kept, as its length is asked for before it
    /// is played. Called with the voices locked.
    void LetGoOfIdleClips() {
        std::erase_if(_clips, [this](const auto& clip) {
            const auto& [name, frames] = clip;
            return frames.size() > kLongestKeptFrames && name != _latestClip && !IsVoiced(frames);
        });
    }

    bool IsVoiced(const std::vector<StoredFrame>& frames) const {
        for (const auto& [id, voice] : _voices) {
            if (voice.frames.data() == frames.data()) return true;
        }
        return std::ranges::any_of(_endings,
                                   [&frames](const Sounding& ending) { return ending.frames.data() == frames.data(); });
    }

    const MixerLibrary& _mix;
    std::filesystem::path _clipFolder;
    std::map<std::string, std::vector<StoredFrame>> _clips;
    std::map<std::string, std::size_t> _lengths;
    std::string _latestClip;
    std::map<std::string, StreamedClip> _streams;
    Voice _lastVoice = 0;
    Seconds _soundsDeviceRest;
    SDL_AudioDeviceID _soundsDevice = 0;
    std::thread _closing;
    bool _oneDevice = false;
    bool _soundsDeviceFailed = false;
    std::unique_ptr<ServerStream> _music;  // where the music plays on the sound server's own stream

    mutable std::mutex _mutex;  // guards what follows
    std::map<Voice, Sounding> _voices;
    bool _held = false;
    Steady::time_point _soundsLastHeard;
    std::vector<Sounding> _endings;  // stopped music, playing the end that its track's clock had already passed
    // The frames of silence given to the music's device since it last sounded.
    std::size_t _musicSilentFrames = kMusicQueuedFrames;
};

}  // namespace

void LoadSoundLibrary() {
    LoadOnce<MixerLibrary>();
}

std::unique_ptr<Mixer> OpenDeviceMixer(std::filesystem::path clipFolder,
                                       std::chrono::duration<double> soundsDeviceRest) {
    const MixerLibrary* library = LoadOnce<MixerLibrary>();
    if (!library) {
        log::Warning("The sound library cannot be loaded, so the game is silent");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto mixer = std::make_unique<DeviceMixer>(*library, std::move(clipFolder), soundsDeviceRest);
        if (mixer->Open()) return mixer;
    }
    log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace tavik
