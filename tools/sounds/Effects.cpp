/*
 * Builds the short effects by layering bursts of filtered noise, gliding sines and struck notes.
 * Larger gestures are made from smaller ones, so a change to Drop is also heard in SquareDeck and
 * Shuffle. A table ties names and levels to renderers, and SynthesiseEffects walks it from top to
 * bottom. One random generator runs through the whole walk, so an added entry, take or draw alters
 * the random details of what follows. Gains within a renderer set only the balance of its layers,
 * because Master rescales the result.
 */
#include "sounds/Effects.h"

#include "sounds/Synthesis.h"

namespace tavik::sounds {
namespace {

// Ratios to the played pitch that miss the whole numbers, as here, give a knock rather than a
// clear note.
constexpr Partial kWoodPartials[] = {{1, 1, .012f}, {2.3f, .4f, .006f}, {4.1f, .15f, .003f}};
constexpr Partial kMarimbaPartials[] = {{1, 1, .11f}, {4, .16f, .03f}, {9.2f, .03f, .01f}};
constexpr Partial kBellPartials[] = {{1, 1, .2f}, {2, .2f, .12f}, {3.01f, .08f, .06f}, {5.4f, .02f, .03f}};
constexpr Partial kClayPartials[] = {{1, 1, .009f}, {1.47f, .7f, .007f}, {2.09f, .45f, .005f}, {2.9f, .2f, .003f}};

constexpr Instrument kWood{kWoodPartials, .0006f};
constexpr Instrument kMarimba{kMarimbaPartials, .002f};
constexpr Instrument kBell{kBellPartials, .002f};
constexpr Instrument kClay{kClayPartials, .0002f};

struct Layer {
    Wave Part;
    float At = 0;
    float Gain = 1;
};

// The result lasts until the latest end of a layer. A braced list is evaluated from left to right,
// so the order of the layers also fixes the order of their random draws.
Wave Layered(std::initializer_list<Layer> layers) {
    Wave wave;
    for (const Layer& layer : layers) Mix(wave, layer.Part, layer.At, layer.Gain);
    return wave;
}

/// A card lands on felt: the snap of its edge, the pat of its face and, the heavier it falls, the table beneath.
Wave Drop(Random& dice, float weight) {
    // One draw shifts the snap, the pat and the thump together, so that they still belong to one
    // card.
    const float tone = dice.Range(.9f, 1.12f);
    // The weight scales the sine alone. As the peak is set later, .8 instead of .5 gives more
    // thump against the noise, not a louder file.
    return Layered({{Rustle{.022f, 3400 * tone, 2200}.Render(dice), 0, .55f},
                    {Rustle{.075f, 1100 * tone, 550}.Render(dice), .005f},
                    {Glide(.085f, 190 * tone, 105), .005f, weight},
                    {Rustle{.11f, 2400, 1500, .2f, .7f, .5f}.Render(dice), .02f, .13f}});
}

/// A card slides over another, or over the cloth.
Wave Slide(Random& dice, float seconds, float fromHertz, float toHertz) {
    const float tone = dice.Range(.9f, 1.12f);
    return Layered({{Rustle{seconds, fromHertz * tone, toHertz * tone, .4f, .9f, .55f}.Render(dice)},
                    {Rustle{seconds, 600, 500, .35f}.Render(dice), 0, .22f}});
}

Wave Flick(Random& dice) {
    return Rustle{.016f, dice.Range(2000.f, 3300.f), 1700, .06f, 1.3f}.Render(dice);
}

Wave Pull(Random& dice, float seconds) {
    // For a slide of .2 seconds the flick starts at .124 and ends at .14, so it adds no length.
    return Layered({{Slide(dice, seconds, 1700, 3400)}, {Flick(dice), seconds * .62f, .7f}});
}

Wave SquareDeck(Random& dice) {
    return Layered({{Drop(dice, 1.4f)}, {kWood.Play(310, .08f), .004f, .6f}});
}

Wave GatherTrick(Random& dice) {
    // The long slide is drawn first but heard last. It starts at .26, just before the last short
    // one ends at .17 + .11 = .28, so no gap opens.
    Wave wave = Layered({{Slide(dice, .42f, 2300, 1100), .26f}});
    for (const float at : {0.f, .06f, .11f, .17f}) Mix(wave, Slide(dice, .11f, 1800, 2600), at, .55f);
    return wave;
}

Wave Shuffle(Random& dice) {
    constexpr int kCards = 36;
    Wave wave;
    float at = 0;
    for (int card = 0; card < kCards; ++card) {
        const float progress = static_cast<float>(card) / kCards;
        // The loudness swells towards the middle: the last factor is .45 for the first card and
        // .95 halfway.
        Mix(wave, Flick(dice), at, dice.Range(.55f, 1.f) * (.45f + 2 * progress * (1 - progress)));
        // The gaps shrink from about .02 to .009 seconds, so the riffle speeds up and lasts
        // roughly .53 seconds.
        at += dice.Range(.8f, 1.2f) * (.02f - .011f * progress);
    }
    Mix(wave, Slide(dice, .24f, 2600, 1400), at, .45f);
    Mix(wave, SquareDeck(dice), at + .22f, .35f);
    return wave;
}

Wave TurnPage(Random& dice, float fromHertz, float toHertz) {
    return Layered({{Rustle{.3f, fromHertz, toHertz, .4f, .7f, .9f}.Render(dice)},
                    {Rustle{.08f, 900, 600, .1f}.Render(dice), .2f, .5f}});
}

Wave Whoosh(Random& dice, float seconds, float fromHertz, float toHertz) {
    return Rustle{seconds, fromHertz, toHertz, .4f, 1.4f}.Render(dice);
}

// Each note rings its full length whatever the step, so notes may overlap. Three with a step of
// .07 and a ring of .45 last .14 + .45 = .59 seconds.
Wave Chime(const Instrument& instrument, std::initializer_list<const char*> notes, float step, float ring) {
    Wave wave;
    float at = 0;
    for (const char* note : notes) {
        Mix(wave, instrument.Play(Pitch(note), ring), at);
        at += step;
    }
    return wave;
}

Wave Clatter(Random& dice, int chips) {
    Wave wave;
    float at = 0;
    for (int chip = 0; chip < chips; ++chip) {
        const Wave knock = kClay.Play(dice.Range(2000.f, 3000.f), .06f);
        const float strength = dice.Range(.5f, 1.f);
        Mix(wave, knock, at, strength);
        // The rebound reuses the knock to keep its pitch, and starts before the next chip, which
        // is at least .028 seconds away.
        Mix(wave, knock, at + dice.Range(.012f, .02f), strength / 3);
        at += dice.Range(.028f, .06f);
    }
    return wave;
}

// The renderer is a plain function pointer, so a lambda in the table must capture nothing.
struct Effect {
    const char* Name;
    float PeakDecibels;
    int Takes;
    Wave (*Render)(Random& dice);
};

// The pitched effects keep to C major pentatonic, which suits both pieces of music.
constexpr Effect kEffects[] = {
    {"click", -17, 1, [](Random&) { return kWood.Play(Pitch("A5"), .07f); }},
    {"popup click", -17, 1,
     [](Random& d) {
         return Layered({{Glide(.09f, 392, 660)}, {Whoosh(d, .16f, 700, 1500), 0, .2f}});
     }},
    {"gui_window_open", -18, 1,
     [](Random&) {
         return Chime(kMarimba, {"G4", "C5"}, .06f, .32f);
     }},
    {"gui_window_close", -21, 1,
     [](Random&) {
         return Chime(kMarimba, {"C5", "G4"}, .055f, .26f);
     }},
    {"balloons", -17, 1,
     [](Random&) {
         return Layered({{Glide(.1f, 330, 990)}, {Glide(.07f, 660, 1320), .035f, .25f}});
     }},
    {"order panel open", -16, 1,
     [](Random&) {
         return Chime(kMarimba, {"C5", "E5", "G5"}, .07f, .45f);
     }},
    {"game_chat_message", -17, 1,
     [](Random&) {
         return Chime(kBell, {"G5", "C6"}, .09f, .6f);
     }},
    {"open profile", -20, 1, [](Random& d) { return Whoosh(d, .3f, 450, 1400); }},
    {"score list open", -16, 1, [](Random& d) { return TurnPage(d, 1400, 3200); }},
    {"score list close", -17, 1, [](Random& d) { return TurnPage(d, 3000, 1200); }},
    {"game_chips_bank_start", -13, 1, [](Random& d) { return Clatter(d, 9); }},
    {"game_chips_bank_end", -14, 1,
     [](Random& d) {
         return Layered({{Clatter(d, 3)}, {Chime(kBell, {"E6", "G6"}, .06f, .4f), .02f, .25f}});
     }},

    {"card pull on ace", -17, 3, [](Random& d) { return Pull(d, .2f); }},
    {"card drop on ace", -12, 3, [](Random& d) { return Drop(d, .5f); }},
    {"card drop on ace first", -11, 3, [](Random& d) { return Drop(d, .7f); }},
    {"take card distribution", -21, 3, [](Random& d) { return Pull(d, .1f); }},
    {"drop card distribution", -17, 3, [](Random& d) { return Drop(d, .3f); }},
    {"take card other", -18, 3, [](Random& d) { return Pull(d, .16f); }},
    {"drop card main player", -9, 3, [](Random& d) { return Drop(d, .8f); }},
    {"card drop opponent", -13, 3, [](Random& d) { return Drop(d, .5f); }},
    {"card put under", -16, 3, [](Random& d) { return Slide(d, .3f, 2600, 1300); }},
    {"last trick take", -15, 3, GatherTrick},
    {"deck center", -17, 1, [](Random& d) { return Slide(d, .42f, 900, 1500); }},
    {"deck drop", -9, 1, SquareDeck},
    {"deck shuffle", -12, 1, Shuffle},
};

}  // namespace

std::vector<Sound> SynthesiseEffects() {
    constexpr float kFadeOutSeconds = .01f;
    Random dice(1);
    std::vector<Sound> sounds;
    for (const Effect& effect : kEffects) {
        // A renderer is not told which take it makes; takes differ because the generator has moved
        // on.
        for (int take = 1; take <= effect.Takes; ++take) {
            const std::string suffix = take == 1 ? "" : " " + std::to_string(take);
            sounds.push_back({effect.Name + suffix, {effect.Render(dice)}});
            sounds.back().Master(effect.PeakDecibels, kFadeOutSeconds);
        }
    }
    return sounds;
}

}  // namespace tavik::sounds
