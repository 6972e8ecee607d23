/*
 * Chooses the easy bot's card for one trick. The constructor sorts the playable cards into those
 * that beat the whole table and those that do not; Choose then branches on the number of cards
 * already played, on the over-bid test and on Spare(), and ends in one step that names a card. A
 * step may come back with no card, and ChooseCard then falls back to the first playable one. Tavik
 * cards stand outside both lists, so they are looked up in the hand itself.
 */
#include "base/Algorithms.h"
#include "base/Log.h"
#include "rules/GameHelper.h"
#include "rules/bots/BotCards.h"
#include "rules/bots/Level2V2Bot.h"

namespace tavik {

using namespace bot;
using enum CardSuit;

namespace {

/// The order in which this bot walks the suits; it settles ties.
constexpr CardSuit kSuitOrder[] = {suit_C, suit_D, suit_H, suit_S};
constexpr int kShortestDealWithProtectedKings = 5;

/// One decision of the easy bot. It asks whether the deal is over-bid or under-bid, where it sits in the trick, and
/// whether it has tricks to spare, must take them all or can no longer make its bid; each answer leads to one step.
class CardChoice {
public:
    // Keeps references into args, so args must outlive the object. On an empty table all_of holds
    // for every card, which puts all but the Tavik cards in _covering.
    CardChoice(const BotArgs& args, Random& dice)
        : _args(args), _dice(dice), _valid(args.ValidCurrentHand), _trump(args.PlainTrumpSuit()) {
        for (const CardValue& card : FilterNotTavik(_valid)) {
            const auto beats = [&](const CardValue& other) { return GameHelperCards::IsCover(card, other, _trump); };
            (std::ranges::all_of(args.Table, beats) ? _covering : _notCovering).push_back(card);
        }
    }

    Choice Choose() {
        // Counts are compared, not cards: as long as each Tavik card held is playable, equal
        // numbers mean that nothing else is.
        if (CountOf(_valid) == TavikCount(_args.CurrentHand)) return GoTavik();

        // Bids that add up exactly count as over-bid: a length of 9, OverTaken() of 0 and bids of
        // 9 give 0. An OverTaken() of 1 lifts that to 1 and makes the deal under-bid.
        const bool overBid = _args.LenghtDistribution + _args.OverTaken() - _args.OrderedTotal() <= 0;
        log::Info("{}", overBid ? "# Отнимается (в динамике)" : "# Пихается (в динамике)");
        if (_args.Table.empty()) return Lead(overBid);
        if (_args.Table.size() < kSeatCount - 1) return Follow(overBid);
        return overBid ? CloseOverBid() : CloseUnderBid();
    }

private:
    /// The tricks that the bot can still let go and make its bid; below zero it cannot make it.
    int Spare() const { return CountOf(_args.CurrentHand) + _args.Taken() - _args.Ordered(); }
    bool HasTrumpSuit() const { return _trump != suit_I; }
    // Needs a winner as well as no loser, since both lists are empty when just Tavik cards are
    // playable.
    bool MustCover() const { return !_covering.empty() && _notCovering.empty(); }
    Choice CoveringTrumpAce() const { return First(FilterRank(FilterSuit(_covering, _trump), CardRank::rank_A)); }
    // Returns a reference to its argument or to _valid, so the argument has to live as long as the
    // result is used.
    const CardList& OrValid(const CardList& cards) const { return cards.empty() ? _valid : cards; }

    void LogCounts() const {
        log::Info("validHand count: {}", _valid.size());
        log::Info("coverHand count: {}", _covering.size());
        log::Info("notCoverHand count: {}", _notCovering.size());
    }

    // The tree.

    Choice Lead(bool overBid) {
        log::Info("{}", overBid ? " 2 # я хожу первый" : "# 1 # я хожу первый");
        // The hand still holds the card about to be played: 4 cards, 1 trick taken and a bid of 3
        // give a Spare() of 2.
        if (Spare() > 0) return overBid ? TakeA1() : GiveA2();
        if (Spare() < 0) return GiveAllA3();

        // Spare() is 0 here, so every remaining trick is needed. Highest may pick a Tavik card,
        // which then gets a suit to call: trumps when over-bid, a random suit when under-bid.
        // Without trumps these become a random suit and suit_I.
        Choice card = TakeAllA4();
        if (card && card->IsTavik()) {
            const CardSuit overBidSuit = HasTrumpSuit() ? _trump : RandomSuit(_dice, suit_D);
            card->SetOption(TavikOption::TakeMax, overBid ? overBidSuit : RandomSuitIfTrumps());
        }
        return card;
    }

    Choice Follow(bool overBid) {
        log::Info("{}", overBid ? " 2 # я хожу не первый" : "# 1 # я хожу не первый");
        LogCounts();
        if (Spare() > 0 && overBid) return CoveringTrumpAce() ? CoveringTrumpAce() : TakeB1();
        if (Spare() == 0) return !_covering.empty() || TavikCount(_valid) > 0 ? TakeAllB3() : GiveAllB4();
        // Two cases are left here: a bid already out of reach, or tricks to spare in an under-bid
        // deal.
        if (MustCover()) return TakeB1();
        return Spare() > 0 ? GiveB2() : GiveAllB4();
    }

    Choice CloseOverBid() {
        LogCounts();
        if (Spare() < 0) return GiveAllC4();
        if (_covering.empty()) return Spare() > 0 ? GiveLitleB5() : TakeAllB3();
        // Nobody plays after this seat, so the lowest winner takes the trick as surely as a higher
        // one.
        return Spare() > 0 && CoveringTrumpAce() ? CoveringTrumpAce() : TakeLitleC1();
    }

    Choice CloseUnderBid() {
        if (Spare() > 0) return MustCover() ? TakeBigC2() : GiveBigC3();
        return Spare() == 0 && !_covering.empty() ? TakeLitleC1() : GiveAllC4();
    }

    // The steps when leading.

    Choice TakeA1() {
        log::Info("TakeA1");
        const CardList plain = FilterPlain(_valid, _trump);
        const CardList aces = FilterRank(plain, CardRank::rank_A);
        // Just the aces are passed, one to a suit, so the lengths tie and kSuitOrder decides: aces
        // in D and S give the D ace.
        if (!aces.empty()) return FindSuitSizeMinNotTrumpNotTavik(aces);

        // Leads the king's only companion and keeps the king. Plain aces were led above, so the
        // companion ranks below the king.
        if (const Choice king = AnyOf(FilterProtectedKings(), _dice)) {
            const auto isGuard = [&](auto& card) { return card.Suit == king->Suit && card.Rank != CardRank::rank_K; };
            const Choice guard = First(Filtered(_valid, isGuard));
            if (!guard) log::Error("kingsProtected protection is null");
            return guard;
        }

        const CardList singletons = FilterSuitSize1(plain);
        if (!singletons.empty() && TrumpCount(_valid, _trump) > 0) return AnyOf(singletons, _dice);
        // A singleton without a trump in hand skips the kings as well and ends with the highest
        // plain card.
        if (singletons.empty() && KingCount(_valid) > 0) return First(FilterRank(_valid, CardRank::rank_K));
        return TrickOrRandomNotTavik(FindMaxNotNotTrumpTavik(_valid));
    }

    Choice GiveA2() const {
        log::Info("GiveA2");
        return TrickOrRandomNotT(FindSuitSizeMinNotTrumpNotTavik(_valid));
    }

    Choice GiveAllA3() {
        log::Info("GiveAllA3");
        const Choice trump = AnyOf(FilterSuit(_valid, _trump), _dice);
        return trump ? trump : Lowest(_valid, _trump);
    }

    Choice TakeAllA4() const {
        log::Info("TakeAllA4");
        return Highest(_valid, _trump);
    }

    // The steps when following.

    Choice TakeB1() {
        log::Info("TakeB1");
        if (Choice ace = AnyOf(FilterRank(FilterNotTrump(_valid, _trump), CardRank::rank_A), _dice)) return ace;
        if (Choice trump = AnyOf(FilterSuit(_valid, _trump), _dice)) return trump;
        return TavikOrHighest();
    }

    Choice TakeAllB3() const { return Step("TakeAllB3").TavikOrHighest(); }
    // Falls back on all playable cards when none loses. Against a ten that was led, a seven and a
    // nine of its suit both lose, and the nine goes.
    Choice GiveB2() const { return Step("GiveB2").FindMaxNotTavik(OrValid(_notCovering)); }
    Choice GiveAllB4() const { return Step("GiveAllB4").FindMaxNotTavik(OrValid(_notCovering)); }
    Choice GiveLitleB5() const { return Step("GiveLitleB5").FindMinNotTavik(OrValid(_notCovering)); }
    Choice TakeLitleC1() const { return Step("TakeLitleC1").FindMinNotTavik(OrValid(_covering)); }
    Choice TakeBigC2() const { return Step("TakeBigC2").HighestSparingTrumps(_covering); }
    Choice GiveBigC3() const { return Step("GiveBigC3").HighestSparingTrumps(_notCovering); }
    Choice GiveAllC4() const { return Step("GiveAllC4").HighestSparingTrumps(_notCovering); }

    const CardChoice& Step(std::string_view name) const {
        log::Info("{}", name);
        return *this;
    }

    // Finding a card.

    Choice TavikOrHighest() const {
        const Choice tavik = First(FilterTavik(_valid));
        return tavik ? tavik : FindMaxNotTavik(_valid);
    }

    Choice HighestSparingTrumps(const CardList& cards) const {
        // Plain cards go first; trumps are touched when the list has no plain card, and an empty
        // list widens the choice to all playable cards.
        const Choice plain = FindMaxNotNotTrumpTavik(cards);
        return plain ? plain : FindMaxNotTavik(OrValid(cards));
    }

    Choice FindMaxNotTavik(const CardList& cards) const {
        log::Info("FindMaxNotTavik");
        return Highest(FilterNotTavik(cards), _trump);
    }

    Choice FindMinNotTavik(const CardList& cards) const { return MinNotTavik(cards, _trump); }
    Choice FindMaxNotNotTrumpTavik(const CardList& cards) const { return Highest(FilterPlain(cards, _trump), _trump); }
    Choice TrickOrRandomNotTavik(const Choice& card) { return card ? card : AnyOf(FilterNotTavik(_valid), _dice); }
    Choice TrickOrRandomNotT(const Choice& card) const { return card ? card : First(FilterNotTavik(_valid)); }

    /// The lowest card of the shortest suit that is not trumps.
    Choice FindSuitSizeMinNotTrumpNotTavik(const CardList& cards) const {
        CardList shortest;
        for (const CardSuit suit : kSuitOrder) {
            const CardList ofSuit = FilterSuit(cards, suit);
            // The strict comparison keeps the earlier suit on a tie: lengths of 3 in C and 2 in
            // both D and H give D.
            if (suit != _trump && !ofSuit.empty() && (shortest.empty() || ofSuit.size() < shortest.size()))
                shortest = ofSuit;
        }
        log::Info("FindSuitSizeMinNotTrumpNotTavik");
        log::Info("FindSuitSizeMinNotTrumpNotTavik minSuit: {}", NameOf(shortest.empty() ? suit_I : shortest[0].Suit));
        log::Info("FindSuitSizeMinNotTrumpNotTavik suitHand.Count: {}", shortest.size());
        return Lowest(shortest, _trump);
    }

    CardList FilterProtectedKings() const {
        if (_args.LenghtDistribution < kShortestDealWithProtectedKings) return {};
        // Requires exactly two playable cards of the king's suit, so K 8 passes and K 9 8 does
        // not.
        return Filtered(FilterRank(FilterNotTrump(_valid, _trump), CardRank::rank_K),
                        [this](const CardValue& king) { return FilterSuit(_valid, king.Suit).size() == 2; });
    }

    static CardList FilterSuitSize1(const CardList& cards) {
        CardList singletons;
        for (const CardSuit suit : kSuitOrder) {
            if (const CardList ofSuit = FilterSuit(cards, suit); ofSuit.size() == 1) singletons.push_back(ofSuit[0]);
        }
        return singletons;
    }

    // When only Tavik cards can be played.

    CardValue GoTavik() {
        const int taken = _args.Taken(), bid = _args.Ordered();
        if (_args.Table.empty()) {
            // Leading with a bid of 2, 1 taken and 2 cards in hand, Spare() is 1 and the bot names
            // Take; with 1 card in hand it is 0 and the bot names TakeMax.
            const bool takes = bid > 0 && (taken == 0 || Spare() == 0 || (Spare() < 0 && OpponentWantsTrick()));
            return takes ? TavikTakeMaxTrump() : TavikTakeNoTrump();
        }
        if (bid == 0) return TavikPutUnder();
        if (Spare() == 0 || (taken == 0 && TavikCount(_args.CurrentHand) == 1)) return TavikPlay();
        // A bid that is out of reach or overshot leaves the choice to the other seats: the bot
        // contests the trick if it would complete one of their bids.
        return Spare() < 0 || taken > bid ? OpponentsWantTrick(OpponentWantsTrick()) : TavikPutUnder();
    }

    /// Another seat is one trick short of its bid.
    bool OpponentWantsTrick() const {
        return std::ranges::any_of(kSeats, [this](int seat) {
            return seat != _args.CurrentPlayerPosition && _args.Ordered(seat) == _args.Taken(seat) + 1;
        });
    }

    CardValue OpponentsWantTrick(bool wantTrick) { return wantTrick ? TavikPlay() : TavikPutUnder(); }
    CardValue TavikPlay() { return AnyTavik(TavikOption::Play, suit_I); }
    CardValue TavikPutUnder() { return AnyTavik(TavikOption::PutUnder, suit_I); }
    CardValue TavikTakeMaxTrump() { return AnyTavik(TavikOption::TakeMax, RandomSuitIfTrumps()); }

    CardValue TavikTakeNoTrump() {
        // Redraws until the suit differs from trumps, so the card never calls for the trump suit.
        CardSuit suit = RandomSuit(_dice);
        while (suit == _trump) suit = RandomSuit(_dice);
        return AnyTavik(TavikOption::Take, suit);
    }

    CardValue AnyTavik(TavikOption option, CardSuit suit) {
        // Needs a Tavik card in hand, which the test in Choose ensures for a non-empty playable
        // hand. The option is set on a copy.
        CardValue card = _dice.Pick(FilterTavik(_args.CurrentHand));
        card.SetOption(option, suit);
        return card;
    }

    CardSuit RandomSuitIfTrumps() { return HasTrumpSuit() ? RandomSuit(_dice, suit_D) : suit_I; }

    const BotArgs& _args;
    Random& _dice;
    const CardList& _valid;
    CardSuit _trump;
    // The playable cards, but for the Tavik cards, that beat everything on the table, and those that do not.
    CardList _covering, _notCovering;
};

}  // namespace

CardValue Level2V2Bot::ChooseCard(const BotArgs& args, Random& dice) {
    log::Info("MakeHit");
    log::Info("validHand count: {}", args.ValidCurrentHand.size());
    for (const CardValue& card : args.ValidCurrentHand) log::Info("valid card: {}", card.GetCode());

    if (const Choice card = CardChoice(args, dice).Choose()) return *card;

    log::Error("Level2V2Bot trick is null!");
    // front() requires a non-empty playable hand.
    CardValue card = args.ValidCurrentHand.front();
    FitTavikOption(card, args.Table.empty(), dice);
    return card;
}

}  // namespace tavik
