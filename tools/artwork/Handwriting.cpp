/*
 * Each mark starts as template strokes, which Write distorts a little differently on every call,
 * and ends as a small SVG element stored under its code and variant number. One Random serves all
 * the marks in turn, so adding, removing or reordering marks also changes the look of those drawn
 * after them. Strokes are laid out around the origin, which Composer later puts at the picture's
 * centre.
 */
#include "artwork/Handwriting.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "base/Random.h"

namespace tavik::artwork {
namespace {

/// Shares no factor with the sheet's four columns, so a cell never repeats the one above it.
constexpr int kVariants = 5;
// kAdvance is the distance between the centres of neighbouring symbols in a number.
constexpr float kAdvance = 13, kHeight = 30;

struct Pen {
    std::string_view Ink;
    float Width;
};

constexpr Pen kBlue{"#22388C", 1.8f}, kBold{"#1B2330", 2.2f}, kRed{"#D2302C", 1.9f}, kGreen{"#1B8A4C", 2};

// Strokes around the origin, y down. Every letter and number stands alone, and every command is absolute.
constexpr std::string_view kDigits[] = {
    "M 1 -8.5 C -4 -9 -5.5 1 -4 6 C -2.5 10.5 3.5 9 4.4 1 C 5 -5 3 -9.5 -1.5 -7",
    "M -3.5 -3.5 C -1.5 -5 0 -7 1.5 -9 C 1 -3 0.8 3 0.5 9",
    "M -4 -4.5 C -3.5 -10 5 -10.5 4 -3.5 C 3.2 1 -2 5 -4.5 8.5 C -1.5 6.8 2 9 5 7.6",
    "M -3.8 -6.5 C 0 -11 8 -7 -0.8 -1 C 7.5 -1.5 5 12 -4.5 7",
    "M -1 -9 C -2 -5 -3.5 -1 -5 2.5 C -2 2.8 2 2.2 5.2 1.8 M 3 -5.5 C 2.7 0 2.4 5 2.2 9",
    "M 4.8 -8.6 L -2.4 -8 L -3.6 -0.8 C 1 -4 5.5 -0.5 4.2 4.5 C 3 9.5 -2.5 9.5 -4.6 6.6",
    "M 3.2 -8.8 C -2 -8 -5 0 -4.2 5 C -3.2 10.5 4.5 9.5 4.4 3.5 C 4.2 -1.5 -2 -1.5 -4 3",
    "M -4.6 -7.6 C -1.5 -8.8 1.5 -7.6 4.8 -8.6 C 2 -3 0 3 -1.4 9 M -2.6 0.8 L 4.2 0.2",
    "M 3.2 -7 C 0 -11.5 -8 -6.5 0 -0.8 C 7.5 4.5 3 9.5 -0.8 8.8 C -6.5 7.5 -4.5 2.5 0 -1 C 2.5 -3 4 -5 3.6 -7.5",
    "M 3.8 -6.5 C 1 -11 -5 -7.5 -4.2 -2.5 C -3.4 2 3 1 4 -6.5 C 4.4 0 4.5 11.5 -3.8 7.8",
};
constexpr std::string_view kMinus = "M -3.5 0.6 C -1 0 1.5 0.2 4 -0.2";
constexpr std::string_view kRing = "M 5 -13 C -8 -17 -17 -6 -14 4 C -10 17 10 17 14 3 C 16 -7 8 -15 -3 -14.5";

// Width is the picture's; the thickness of the line comes from With.
struct Sign {
    std::string_view Code;
    Pen With;
    float Width;
    std::string_view Strokes;
};

// The dot is a stroke less than one unit long, which the wide pen and its round caps turn into a
// blob.
constexpr Sign kSigns[] = {
    {"pas", kBlue, 20, "M -5.5 1 C -2 -0.5 2 0.8 5.5 -0.4"},
    {"shtanga", kBlue, 48, "M -17 0.5 C -6 -1 6 1 17 -0.5 M -16.5 -6 L -17.5 6.5 M 17.5 -6.5 L 16.5 6"},
    {"delete", kRed, 62, "M -25 5 C -10 2 8 -2 25 -6 C 12 -1 -4 3 -19 8"},
    {"premiya_galka", kGreen, 26, "M -7 0 C -5 2 -3.5 4.5 -2.5 7 C 0 1 4 -5 8 -9"},
    {"premiya", kGreen, 28, "M -6 9 L 0 -10 L 6 9 L -9.5 -3 L 9.5 -3 L -6.5 8.5"},
    {"no_prem", kRed, 20, "M -4.5 -5 C -1.5 -2 1.5 2 4.5 5 M 5 -5.5 C 1.5 -2 -2 2 -4.5 5.5"},
    {"dot", {kBlue.Ink, 4.2f}, 10, "M -0.3 0.2 L 0.3 -0.2"},
    {"p_zpt", kBold, 10, "M 0.8 -1 C 1.2 1 0.2 3 -1.4 4.6"},
    {"minus", kBold, 14, kMinus},
};

/// Writes the strokes with a lean, a size and a gentle warp of their own, which leaves smooth curves smooth.
std::string Write(std::string_view strokes, float centre, Random& dice) {
    // Drawn once per call, so all points of a symbol share one distortion and points that coincide
    // in the template still do afterwards.
    const float lean = dice.Range(0.04f, 0.22f), size = dice.Range(0.92f, 1.06f), rise = dice.Range(-0.9f, 0.9f);
    const float phaseX = dice.Range(0.0f, 6.3f), phaseY = dice.Range(0.0f, 6.3f);

    std::string path;
    std::istringstream words{std::string(strokes)};
    for (std::string word; words >> word;) {
        // Blanks must part every command and number, and the numbers must come in pairs of x and
        // y. M, C and L fit this; H, V and A would not.
        if (std::isalpha(word[0])) {
            path += word;
            continue;
        }
        const float x = std::stof(word) * size;
        words >> word;
        const float y = std::stof(word) * size;
        // As y points down, subtracting y * lean pushes the top to the right: with a lean of 0.1,
        // a point at y = -9 moves 0.9. The waves add at most 0.6 across and 0.7 up or down. They
        // depend on the place within the symbol, so centre moves a symbol without bending it.
        path += fmt::format(" {:.2f} {:.2f} ", centre + x - y * lean + 0.6f * std::sin(y * 0.35f + phaseX),
                            y + rise + 0.7f * std::sin(x * 0.3f + phaseY));
    }
    return path;
}

std::string WriteNumber(int number, Random& dice) {
    const std::string text = std::to_string(number);
    std::string path;
    // Centres the row on the origin: "100" has its symbols at -13, 0 and 13, and "-100" at -19.5,
    // -6.5, 6.5 and 19.5.
    float x = -kAdvance * static_cast<float>(text.size() - 1) / 2;
    for (const char sign : text) {
        // Every template opens with an absolute M, so the paths can simply be strung together.
        path += Write(sign == '-' ? kMinus : kDigits[sign - '0'], x, dice);
        x += kAdvance;
    }
    return path;
}

}  // namespace

void AddHandwriting(std::map<std::string, Element>& pictures) {
    Random dice(1);
    const auto add = [&](std::string_view code, Pen pen, float width, float height, const auto& write) {
        // write runs again for each variant, which is what makes the variants differ.
        for (int variant = 0; variant < kVariants; ++variant) {
            pictures[fmt::format("handwriting/{} {}", code, variant)] = Element::Parse(
                fmt::format(R"(<svg width="{}" height="{}"><path d="{}" fill="none" stroke="{}" stroke-width="{}" )"
                            R"(stroke-linecap="round" stroke-linejoin="round"/></svg>)",
                            width, height, write(), pen.Ink, pen.Width));
        }
    };
    // The minus takes up room like a digit but stays out of the name: with the prefix "neg_", -100
    // becomes "neg_100" and is 4 * 13 + 7 = 59 wide.
    const auto addNumber = [&](std::string_view prefix, int number, Pen pen) {
        const float width = kAdvance * static_cast<float>(std::to_string(number).size()) + 7;
        add(fmt::format("{}{}", prefix, std::abs(number)), pen, width, kHeight,
            [&] { return WriteNumber(number, dice); });
    };

    for (const Sign& sign : kSigns) {
        add(sign.Code, sign.With, sign.Width, kHeight, [&] { return Write(sign.Strokes, 0, dice); });
    }
    for (int digit = 0; digit <= 9; ++digit) addNumber("p_", digit, kBold);
    for (int tricks = 1; tricks <= 9; ++tricks) {
        // Some numbers come up twice, such as 50 from 10 * 5 and from 50 * 1. The later variants
        // then replace the earlier ones of the same name.
        for (const int number : {tricks, 10 * tricks, 50 * tricks, 100 * tricks}) addNumber("", number, kBlue);
        addNumber("neg_", -100 * tricks, kBlue);
    }
    for (int place = 1; place <= 4; ++place) {
        add(fmt::format("place_{}", place), place == 1 ? kRed : kBlue, 40, 40, [&] {
            // A statement of its own, because C++ does not fix which operand of + is evaluated
            // first, and both draw from the same dice.
            const std::string ring = Write(kRing, 0, dice);
            return ring + WriteNumber(place, dice);
        });
    }
}

}  // namespace tavik::artwork
