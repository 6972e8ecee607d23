/*
 * Chooses bids and cards by playing the deal out at random many times. SearchOrder and SearchHit
 * each load the deal into a fresh simulator, and PlayOut runs it over several frames and hands
 * each outcome to a tally. A bid is the number of tricks taken most often; a card, and then the
 * option of a Tavik card, is the one whose play-outs made the bid exactly the most times. The
 * answer goes out once, at the end of the routine.
 */
#include "rules/bots/BruteForceBot.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "rules/GameHelper.h"
#include "rules/bots/BotCards.h"

namespace tavik {
namespace {

constexpr int kPlayOutsPerFrame = 151;
constexpr float kPauseBeforeSearch = 0.05f;

using Histogram = std::array<int, kLongestDeal + 1>;

/// Of the first `count` entries; the earliest on a tie.
int IndexOfMost(const Histogram& histogram, int count) {
    return static_cast<int>(std::max_element(histogram.begin(), histogram.begin() + count) - histogram.begin());
}

std::vector<std::pair<TavikOption, CardSuit>> TavikOptions(bool leading) {
    if (!leading) return {{TavikOption::Play, CardSuit::suit_I}, {TavikOption::PutUnder, CardSuit::suit_I}};
    std::vector<std::pair<TavikOption, CardSuit>> options;
    for (const TavikOption option : {TavikOption::TakeMax, TavikOption::Take}) {
        for (const CardSuit suit : kPlainSuits) options.emplace_back(option, suit);
    }
    return options;
}

}  // namespace

Routine BruteForceBot::SearchOrder() {
    GameSimulator simulator = NewSimulator();
    Counts counts = Draw(_ranges.Order);
    if (_args.LenghtDistribution == 1) counts = {counts.Direct / 3, counts.Random / 3};

    co_await Seconds{kPauseBeforeSearch};
    Histogram tricks{};
    co_await PlayOut(simulator, counts, {.SimulateForCalcOrder = true},
                     [&](auto& outcome) { ++tricks[outcome.Taken]; });

    std::string stats = "Stats For Order = \n";
    for (int i = 0; i <= _args.LenghtDistribution; ++i) stats += fmt::format("Taken {} trick = {}\n", i, tricks[i]);
    log::Info("{}", stats);

    int order = IndexOfMost(tricks, _args.LenghtDistribution + 1);
    // A denied bid gives way to one trick less, or to 1 when it is 0, since a bid cannot be
    // negative: 3 becomes 2, and 0 becomes 1.
    if (order == _args.OrderDenied) order = order > 0 ? order - 1 : 1;
    co_await NextFrame{};
    AnswerOrder(order);
}

Routine BruteForceBot::SearchHit() {
    GameSimulator simulator = NewSimulator();
    CardValue card = _args.ValidCurrentHand.front();
    if (_args.CurrentHand.size() == 1) {
        co_await Seconds{Pause{0.4f, 0.6f}.Draw()};
    } else {
        co_await SearchCard(simulator, card);
    }
    // Following, this option stands when no play-out with either option makes the bid, since
    // SearchTavikOption then returns without setting one.
    card.SetOption(TavikOption::Play);

    co_await NextFrame{};
    if (card.IsTavik()) co_await SearchTavikOption(simulator, card);
    co_await NextFrame{};
    co_await NextFrame{};
    AnswerHit(card);
}

Routine BruteForceBot::SearchCard(GameSimulator& simulator, CardValue& result) {
    co_await Seconds{kPauseBeforeSearch};
    Histogram successesInHand{};
    // HitCard is a place in the simulator's hand, filled in the order of Hands, so CurrentHand
    // must list the seat's cards in that same order.
    co_await PlayOut(simulator, Draw(_ranges.Hit), {},
                     [&](auto& outcome) { successesInHand[outcome.HitCard] += MakesBid(outcome); });

    const CardList& hand = _args.CurrentHand;
    const auto successes = [&](const CardValue& card) {
        return successesInHand[std::ranges::find(hand, card.Id, &CardValue::Id) - hand.begin()];
    };
    result = *std::ranges::max_element(_args.ValidCurrentHand, {}, successes);
}

Routine BruteForceBot::SearchTavikOption(GameSimulator& simulator, CardValue& card) {
    const bool leading = _args.Table.empty();
    const Counts counts = Draw(_ranges.Tavik);
    int best = 0;
    for (const auto& [option, suit] : TavikOptions(leading)) {
        int successes = 0;
        co_await PlayOut(simulator, counts,
                         {.TavikFirst = true, .TavikFirstOption = option, .TavikFirstOptionSuit = suit},
                         [&](auto& outcome) { successes += MakesBid(outcome); });
        if (successes > best) {
            best = successes;
            card.SetOption(option, suit);
        }
    }
    // A leading card still needs a suit when no option made the bid, so the choice falls back on
    // whether the seat is short of tricks.
    if (best > 0 || !leading) co_return;

    if (_args.Ordered() > _args.Taken()) {
        card.SetOption(TavikOption::TakeMax, _args.TrumpSuit);
    } else {
        card.SetOption(TavikOption::Take, bot::RandomSuit(App().Dice()));
    }
}

// Counts, options and tally come by value so that they live in the coroutine's frame across its
// waits; the simulator is a reference and must outlive the routine.
Routine BruteForceBot::PlayOut(GameSimulator& simulator, Counts counts, GameSimulator::Options options, Tally tally) {
    for (int played = 0; played < counts.Direct + counts.Random;) {
        // Direct play-outs come first; a range of 0 to 1 draws 0 of them, so the hands are then
        // dealt anew from the start.
        options.RandomizeHands = played >= counts.Direct;
        tally(simulator.PlayRandom(options));
        if (++played % kPlayOutsPerFrame == 0) co_await NextFrame{};
    }
}

BruteForceBot::Counts BruteForceBot::Draw(const Effort& effort) {
    Random& dice = App().Dice();
    return {dice.Range(effort.Direct.Lower, effort.Direct.Upper), dice.Range(effort.Random.Lower, effort.Random.Upper)};
}

GameSimulator BruteForceBot::NewSimulator() const {
    GameSimulator simulator(_args.Rules, App().Dice());
    simulator.SetPosition(_args);
    return simulator;
}

bool BruteForceBot::MakesBid(const GameSimulator::Outcome& outcome) const {
    // Tricks beyond the bid fail as well: with 3 bid and 1 taken, a play-out must bring exactly 2.
    return outcome.Taken + _args.Taken() == _args.Ordered();
}

}  // namespace tavik
