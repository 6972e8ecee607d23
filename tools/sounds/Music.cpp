/*
 * Plays two pieces, written as tables of bars, into stereo sounds. A Piece strings phrases
 * together and sets the voices, the tempo and the accompaniment figure. A Performance walks its
 * bars in order and mixes chord and melody notes into both channels, counted from the running
 * start of the bar. The room is added once all the notes are in, and mastering comes last. Phrases
 * are spans over constexpr tables, so they own nothing and can be repeated freely.
 */
#include "sounds/Music.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "sounds/Synthesis.h"

namespace tavik::sounds {
namespace {

constexpr Partial kGuitarPartials[] = {{1, 1, .9f},          {2, .55f, .6f},      {3.002f, .3f, .38f},
                                       {4.005f, .12f, .25f}, {5.01f, .06f, .16f}, {6.015f, .06f, .11f},
                                       {7.02f, .04f, .08f},  {9.04f, .02f, .04f}};
// The slightly detuned twin of a partial makes the slow shimmer of paired strings and tines.
constexpr Partial kPianoPartials[] = {{1, .7f, 1.1f},      {1.0012f, .3f, 1.5f}, {2.001f, .24f, .7f},
                                      {3.004f, .09f, .4f}, {4.01f, .04f, .22f},  {5.02f, .015f, .12f}};
// The partials at 1 and 1.003 beat against each other: on A4 they lie 440 * .003 = 1.32 Hz apart.
constexpr Partial kTinePartials[] = {
    {1, .75f, 1.7f}, {1.003f, .25f, 1.7f}, {2, .26f, 1}, {3, .07f, .45f}, {7, .012f, .07f}};
constexpr Partial kVibraphonePartials[] = {{1, .85f, 1.3f}, {1.005f, .15f, 1.3f}, {4, .1f, .25f}, {10, .008f, .05f}};
constexpr Partial kBassPartials[] = {{1, 1, 1.2f}, {2, .5f, .8f}, {3, .2f, .45f}, {4, .07f, .25f}};

/// An instrument's place in the band. Pan runs from 0, left, to 1, right.
struct Voice {
    Instrument Tone;
    float Gain;
    float Pan;
};

// The melody needs one word for each character of the piece's figure, six in the waltz and eight
// in the evening piece: the words time the melody, but the figure sets the length of the bar.
struct Bar {
    const char* Chord;   ///< The bass note, then the notes above it.
    const char* Melody;  ///< A note, or "-" to let the last one ring, for each eighth.
};

using Phrase = std::span<const Bar>;

struct Piece {
    const char* Name;
    float EighthSeconds;
    float Swing;              ///< How late the off-beats come, in eighths.
    std::string_view Figure;  ///< The accompaniment: for each eighth a note of the chord, '*' for all, or '-'.
    Voice Lead, Harmony, Bass;
    std::vector<Phrase> Form;
    float PeakDecibels;
};

constexpr Bar kWaltzQuestion[] = {
    {"C3 G3 C4 E4", "E5 - - - G5 -"},  {"B2 G3 B3 D4", "D5 - - - G4 -"},  {"A2 E3 A3 C4", "C5 - - D5 E5 -"},
    {"G2 E3 G3 B3", "B4 - - - - -"},   {"F2 F3 A3 C4", "A4 - C5 - F5 -"}, {"E2 G3 C4 E4", "E5 - - D5 C5 -"},
    {"D3 A3 C4 F4", "D5 - F5 - A4 -"}, {"G2 G3 B3 D4", "B4 - - - D5 -"},
};
constexpr Bar kWaltzAnswer[] = {
    {"C3 G3 C4 E4", "E5 - - - G5 -"},  {"B2 G3 B3 D4", "D5 - - E5 G5 -"}, {"A2 E3 A3 C4", "A5 - - G5 E5 -"},
    {"G2 G3 Bb3 E4", "G5 - - - C5 -"}, {"F2 A3 C4 F4", "F5 - E5 - D5 -"}, {"G2 G3 C4 E4", "E5 - C5 - G4 -"},
    {"G2 F3 B3 D4", "D5 - - - B4 -"},  {"C3 G3 C4 E4", "C5 - - - - -"},
};
constexpr Bar kWaltzBridge[] = {
    {"A2 E3 A3 C4", "- - E5 - A5 -"},   {"G#2 E3 B3 D4", "B5 - - A5 G#5 -"}, {"A2 E3 A3 C4", "A5 - - - E5 -"},
    {"A2 G3 C#4 E4", "G5 - - F5 E5 -"}, {"D3 A3 D4 F4", "F5 - - - A5 -"},    {"F2 Ab3 C4 F4", "Ab5 - - G5 F5 -"},
    {"G2 G3 C4 E4", "E5 - - D5 C5 -"},  {"G2 F3 B3 D4", "D5 - - - - -"},
};
constexpr Bar kWaltzClose[] = {
    {"F2 F3 A3 C4", "A4 - - - C5 -"},
    {"C3 G3 C4 E4", "C5 - - - - -"},
};

constexpr Bar kEveningVamp[] = {
    {"F2 A3 C4 E4", "- - - - - - - -"},
    {"E2 G3 B3 D4", "- - - - - - G4 -"},
    {"D2 F3 A3 C4", "A4 - - - - - - -"},
    {"G2 F3 A3 D4", "- - - - - - - -"},
};
constexpr Bar kEveningTheme[] = {
    {"C2 G3 B3 E4", "- - G4 A4 D5 - E5 -"}, {"A2 G3 C4 E4", "C5 - - - - - - -"},
    {"D2 F3 A3 C4", "- - A4 C5 E5 - D5 -"}, {"G2 F3 B3 E4", "G4 - - - - - - -"},
    {"E2 G3 B3 D4", "- - G4 B4 D5 - G5 -"}, {"A2 G3 C4 E4", "E5 - - - - D5 C5 -"},
    {"D2 F3 A3 C4", "A4 - - - C5 - - -"},   {"G2 F3 B3 D4", "D5 - - - - - - -"},
};
constexpr Bar kEveningReply[] = {
    {"F2 A3 C4 E4", "- - C5 E5 G5 - A5 -"}, {"Bb2 Ab3 C4 F4", "G5 - - - F5 - - -"},
    {"E2 G3 B3 D4", "E5 - - D5 B4 - - -"},  {"A2 G3 C#4 E4", "A4 - - - - - E5 -"},
    {"D2 F3 A3 C4", "F5 - - E5 D5 - A4 -"}, {"G2 F3 B3 E4", "- - - G4 D5 - - -"},
    {"C2 G3 B3 E4", "E5 - - - - - - -"},    {"C3 G3 A3 E4", "C5 - - - - - - -"},
};

std::vector<Piece> Pieces() {
    return {
        {.Name = "main menu music",
         .EighthSeconds = .31f,
         .Swing = 0,
         .Figure = "-12321",
         .Lead = {{kPianoPartials, .006f}, .9f, .58f},
         .Harmony = {{kGuitarPartials, .004f}, .3f, .36f},
         .Bass = {{kBassPartials, .008f}, .5f, .5f},
         .Form = {kWaltzQuestion, kWaltzAnswer, kWaltzBridge, kWaltzAnswer, kWaltzClose},
         .PeakDecibels = -11},
        {.Name = "game play music",
         .EighthSeconds = .42f,
         .Swing = .22f,
         .Figure = "*--2-3--",
         .Lead = {{kVibraphonePartials, .005f}, .62f, .62f},
         .Harmony = {{kTinePartials, .012f}, .3f, .4f},
         .Bass = {{kBassPartials, .012f}, .5f, .5f},
         .Form = {kEveningVamp, kEveningTheme, kEveningVamp, kEveningReply},
         .PeakDecibels = -14},
    };
}

std::vector<std::string> Words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Plays a piece through with the small unevenness of a human hand.
class Performance {
public:
    // Keeps a reference, so the piece must outlive the performance.
    explicit Performance(const Piece& piece) : _piece(piece) {}

    // Works once for each object, as it moves the channels out and leaves the bar position at the
    // end.
    Sound Record() {
        for (const Phrase phrase : _piece.Form) {
            for (const Bar& bar : phrase) {
                // The last bar is known by its address, not by its contents. The phrase that ends
                // the form must not appear earlier in it, or its last bar would lose the figure
                // there too.
                PlayChord(bar, &bar == &_piece.Form.back().back());
                PlayMelody(bar);
                // A waltz bar lasts 6 * .31 = 1.86 seconds. The figure needs an even length, or
                // the swing would be added to every bar.
                _barStart += TimeOf(_piece.Figure.size());
            }
        }
        AddRoom();
        Sound sound{_piece.Name, {std::move(_left), std::move(_right)}};
        sound.Master(_piece.PeakDecibels, kRingOutSeconds);
        return sound;
    }

private:
    static constexpr float kRingOutSeconds = .8f;
    static constexpr float kOverlapSeconds = .25f;
    static constexpr float kRollSeconds = .03f;
    static constexpr float kLooseSeconds = .012f;
    static constexpr float kRoomSeconds = 2;
    static constexpr float kRoomGain = .42f;

    float TimeOf(size_t eighth) const {
        // With a swing of .22 and .42 seconds to an eighth, eighth 2 falls at .84 and eighth 3 at
        // 3.22 * .42 = 1.35 seconds.
        return (static_cast<float>(eighth) + (eighth % 2 == 1 ? _piece.Swing : 0)) * _piece.EighthSeconds;
    }

    void PlayChord(const Bar& bar, bool isLast) {
        const auto notes = Words(bar.Chord);
        const float end = TimeOf(_piece.Figure.size());
        Play(_piece.Bass, notes.front(), 0, end);

        const std::string_view figure = isLast ? "*" : _piece.Figure;
        for (size_t eighth = 0; eighth < figure.size(); ++eighth) {
            float start = TimeOf(eighth);
            for (size_t note = 1; note < notes.size(); ++note) {
                // Digits count from 1, the first note above the bass. A digit beyond the chord
                // plays nothing.
                if (figure[eighth] != '*' && figure[eighth] != static_cast<char>('0' + note)) continue;
                Play(_piece.Harmony, notes[note], start, end);
                // Only a struck note moves the start, so '*' rolls three notes at 0, .03 and .06
                // seconds, while a lone digit is not delayed.
                start += kRollSeconds;
            }
        }
    }

    void PlayMelody(const Bar& bar) {
        const auto notes = Words(bar.Melody);
        size_t end = notes.size();
        // Goes backwards so that each note knows where the next one starts. In "E5 - - - G5 -", G5
        // lasts from eighth 4 to 6 and E5 from 0 to 4. A dash before the first note of a bar is
        // silent, as no note is held into the next bar beyond the overlap.
        for (size_t eighth = notes.size(); eighth-- > 0;) {
            if (notes[eighth] == "-") continue;
            Play(_piece.Lead, notes[eighth], TimeOf(eighth), TimeOf(end));
            end = eighth;
        }
    }

    void Play(const Voice& voice, std::string_view note, float start, float end) {
        // The extra time lets the damping of a note run on beneath the next one, which hides the
        // join.
        const Wave wave = voice.Tone.Play(Pitch(note), end - start + kOverlapSeconds);
        const float at = _barStart + start + _dice.Range(0.f, kLooseSeconds);
        const float gain = voice.Gain * _dice.Range(.78f, 1.f);
        Mix(_left, wave, at, gain * (1 - voice.Pan));
        Mix(_right, wave, at, gain * voice.Pan);
    }

    void AddRoom() {
        // Cuts off what rings past the last bar, so that the length is a whole number of bars.
        // This comes before the echoes, which are as long as their input and so add nothing to it.
        _left.resize(Samples(_barStart));
        _right.resize(Samples(_barStart));
        Wave both = _left;
        Mix(both, _right);
        // The sum of both channels was taken before any echo, so neither side's echoes feed the
        // other's. Half the gain turns that sum into an average.
        Mix(_left, Reverberation(both, kRoomSeconds, 1), 0, kRoomGain / 2);
        Mix(_right, Reverberation(both, kRoomSeconds, 1.07f), 0, kRoomGain / 2);
    }

    const Piece& _piece;
    // Every performance starts from the same value, so a change to one piece leaves the other as
    // it was.
    Random _dice{1};
    Wave _left;
    Wave _right;
    float _barStart = 0;
};

}  // namespace

std::vector<Sound> SynthesiseMusic() {
    std::vector<Sound> sounds;
    for (const Piece& piece : Pieces()) sounds.push_back(Performance(piece).Record());
    return sounds;
}

}  // namespace tavik::sounds
