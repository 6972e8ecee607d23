#pragma once

#include <functional>

#include "engine/Routine.h"
#include "rules/bots/BotBehaviour.h"
#include "rules/bots/GameSimulator.h"

namespace tavik {

/// The master and professional bots. For each move they play the deal out thousands of times with the unseen cards
/// dealt anew, a few play-outs a frame, and choose what made their bid most often.
class BruteForceBot : public BotBehaviour {
public:
    /// A count is drawn from `Lower` up to but excluding `Upper`.
    struct Range {
        int Lower = 0, Upper = 0;
    };
    /// Direct play-outs would see the real hands; random ones deal them anew.
    struct Effort {
        Range Direct, Random;
    };
    struct Ranges {
        Effort Order, Hit, Tavik;
    };

    static constexpr Ranges kMaster{{{0, 1}, {2300, 4500}}, {{0, 0}, {2520, 4950}}, {{0, 1}, {200, 300}}};
    static constexpr Ranges kProfessional{{{0, 1}, {4500, 7000}}, {{0, 1}, {4950, 7000}}, {{0, 1}, {500, 600}}};

    BruteForceBot() : BotBehaviour({0, 0}, {0.75f, 1.0f}) {}

    void SetRange(const Ranges& ranges) { _ranges = ranges; }

private:
    struct Counts {
        int Direct, Random;
    };
    using Tally = std::function<void(const GameSimulator::Outcome&)>;

    void MakeOrder() override { StartRoutine(SearchOrder()); }
    void MakeHit() override { StartRoutine(SearchHit()); }

    Routine SearchOrder();
    Routine SearchHit();
    Routine SearchCard(GameSimulator& simulator, CardValue& result);
    Routine SearchTavikOption(GameSimulator& simulator, CardValue& card);
    static Routine PlayOut(GameSimulator& simulator, Counts counts, GameSimulator::Options options, Tally tally);

    static Counts Draw(const Effort& effort);
    GameSimulator NewSimulator() const;
    bool MakesBid(const GameSimulator::Outcome& outcome) const;

    Ranges _ranges;
};

}  // namespace tavik
