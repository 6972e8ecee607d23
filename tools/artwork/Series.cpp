/*
 * Builds small picture elements that point to pieces in the sheets and leave the drawing to
 * Composer: a card hands over its deck and code as classes, a chip frame its geometry as
 * variables. Each of the three decks has 36 suited cards and 3 others, 117 pictures in all.
 */
#include "artwork/Series.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "artwork/Handwriting.h"

namespace tavik::artwork {
namespace {

constexpr std::array kDecks{"deck_standard", "deck_midnight", "deck_forest"};
constexpr std::array kRanks{"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::array kSuits{"C", "S", "D", "H"};
constexpr std::array kUnsuitedCodes{"rank_15 suit_T color_1", "rank_15 suit_T color_2", "rank_I suit_I"};

constexpr int kSpinFrames = 31;
constexpr double kChipThickness = 8;
// Keeps the face from vanishing edge-on. An even number of frames would include the exact quarter
// turn; 31 frames get no thinner than 0.051.
constexpr double kThinnestFace = 0.04;

// The words of a card's picture code double as the classes that choose its pieces and colours.
void AddCard(std::map<std::string, Element>& pictures, std::string_view deck, std::string_view code) {
    pictures[fmt::format("decks/{}/{}", deck, code)] = Element::Parse(
        fmt::format(R"(<svg width="180" height="265"><use href="#card" class="{} {}"/></svg>)", deck, code));
}

// Both faces of the chip are alike, so half a turn makes a loop.
void AddSpinFrame(std::map<std::string, Element>& pictures, int frame) {
    // Frame 31 would be the full half turn and repeat frame 0, so the series ends at 30.
    const double angle = std::numbers::pi * frame / kSpinFrames;
    const double face = std::max(std::abs(std::cos(angle)), kThinnestFace);
    // The sign flips with the cosine, as the other face comes forward: 3.99 in frame 15, -3.99 in
    // frame 16.
    const double shift = std::copysign(std::sin(angle) * kChipThickness / 2, std::cos(angle));
    pictures[fmt::format("chips/chips_rot_{:05}", frame)] = Element::Parse(fmt::format(
        R"(<svg width="64" height="64"><use href="#spinning-chip" style="--face:{:.3f};--shift:{:.2f}"/></svg>)", face,
        shift));
}

}  // namespace

std::map<std::string, Element> PictureSeries() {
    std::map<std::string, Element> pictures;
    for (const char* deck : kDecks) {
        for (const char* rank : kRanks) {
            for (const char* suit : kSuits) AddCard(pictures, deck, fmt::format("rank_{} suit_{}", rank, suit));
        }
        for (const char* code : kUnsuitedCodes) AddCard(pictures, deck, code);
    }
    for (int frame = 0; frame < kSpinFrames; ++frame) AddSpinFrame(pictures, frame);
    AddHandwriting(pictures);
    return pictures;
}

}  // namespace tavik::artwork
