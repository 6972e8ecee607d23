/*
 * Runs the game as a chain of timed steps, each of which arranges the next one before telling the
 * clients. The draw leads to a deal, then to bids and cards turn by turn, then to the results, and
 * from there to the next deal or to the settlement. When a deal is split, the trump is picked
 * after its first part and the chain passes through AnnounceDeal and Deal again for the second.
 * Pause and AwaitEveryone lead from step to step, while OpenTurn waits for a move. Moves by people
 * and by bots meet in PickTrump, Bid and Play, so the rules' game advances the same way for both.
 */
#include "base/Algorithms.h"
#include "base/Log.h"
#include "base/Text.h"
#include "devserver/World.h"
#include "devserver/game/GameRecords.h"
#include "devserver/game/Table.h"
#include "rules/GameHelper.h"
#include "rules/bots/Level2V2Bot.h"

namespace tavik::devserver {
namespace {

// How long the client takes to show things, in seconds.
constexpr double kFirstLook = 2;
constexpr double kDraw = 7.1;
constexpr double kDrawPerCard = 0.55;
constexpr double kDealPerCard = 0.2;
/// Beyond the cards' own time, by the part of the deal: whole with its trump card, first and second part.
constexpr double kDealExtra[] = {4.2, 3.6, 3.2};
constexpr int kFirstPartCards = 3 * kSeatCount;
constexpr double kTrickSweep = 1.2;
constexpr double kResults = 5;

/// For a frame or an animation that is late.
constexpr double kGrace = 2;
constexpr float kBotFastest = 0.8f;
constexpr float kBotSlowest = 1.4f;

/// The suit that the picker's first three cards hold most of.
CardSuit ChooseTrump(const CardList& cards, int picker) {
    // On a tie the suit that comes earlier in kPlainSuits wins. The list must hold at least
    // kFirstPartCards cards, because the count runs over exactly that many from its start.
    return std::ranges::max(kPlainSuits, {}, [&](CardSuit suit) {
        return std::count_if(cards.begin(), cards.begin() + kFirstPartCards,
                             [&](const CardValue& card) { return card.Status == picker && card.Suit == suit; });
    });
}

/// Nothing unless the list has a count of tricks for each seat.
std::optional<SeatMap<int>> CountsIn(const Json& list) {
    SeatMap<int> counts;
    for (const int count : list.Ints()) {
        if (count < 0 || count > kLongestDeal) return std::nullopt;
        // Seats are numbered from 1 in list order: [2, 0, 3, 1] gives seat 1 two tricks and seat 4
        // one. A list that is too short or too long fails the size check below.
        counts.emplace(CountOf(counts) + 1, count);
    }
    return CountOf(counts) == kSeatCount ? std::optional(counts) : std::nullopt;
}

}  // namespace

void Table::Pause(double seconds, void (Table::*next)()) {
    // With no wait and no turn set, moves and requests that arrive during an animation are refused
    // or ignored.
    _wait = Wait::Nobody;
    _turn = 0;
    _alarm.Set(seconds, [this, next] { (this->*next)(); });
}

void Table::AwaitEveryone(Wait wait, double seconds, void (Table::*next)()) {
    // Pause has to come first, since it resets _wait. Clearing _heard keeps answers to an earlier
    // wait from counting for this one.
    Pause(seconds, next);
    _wait = wait;
    _next = next;
    _heard = {};
}

void Table::Hear(Wait wait, int seat) {
    if (_wait != wait) return;
    _heard[seat] = true;
    // Bots count as heard, so only people are waited for. The next step changes _wait, which makes
    // a late or repeated message harmless.
    if (std::ranges::all_of(kSeats, [this](int each) { return _heard[each] || IsBot(each); })) (this->*_next)();
}

void Table::PrepareDraw() {
    Pause(kFirstLook, &Table::DrawLeader);
}

void Table::DrawLeader() {
    const int cards = CountOf(_game.GetDistributionOnAce().Table);
    // The wait covers the whole animation: with 5 cards on the table it is 7.1 + 0.55 * 5 + 2 =
    // 11.85 seconds. Clients that ask for the deal sooner shorten it.
    AwaitEveryone(Wait::DealRequests, kDraw + kDrawPerCard * cards + kGrace, &Table::Deal);
    Broadcast([this](int seat) { return DealCommand("draw_leader", seat); });
}

// Reached after the results of a deal and also after the trump is picked, so a split deal is
// announced twice.
void Table::AnnounceDeal() {
    const GameCommandDTO ready = _game.GetReadyCards();
    const int picker = WrapSeat(_game.TrumpPicker() + 1);
    AwaitEveryone(Wait::DealRequests, kGrace, &Table::Deal);
    Broadcast(Wire::Object({
        {"type", "readycards"},
        {"gameid", Id()},
        {"gamestate", ready.GameState},
        {"gamephase", ready.GamePhase},
        {"split", ready.Split},
        {"move_time", kMoveSeconds * kMilliseconds},
        {"move_time_penalty", ExtraSecondsOf(picker) * kMilliseconds},
    }));
}

void Table::Deal() {
    const GameCommandDTO deal = _game.GetDistribution();
    // In the second part the hands include the cards dealt before, which take no time again. With
    // 36 cards in all hands, 36 - 12 = 24 are dealt, in 3.2 + 0.2 * 24 = 8 seconds.
    const int cards = CountOf(deal.Hands) - (deal.Split == 2 ? kFirstPartCards : 0);
    Pause(kDealExtra[deal.Split] + kDealPerCard * cards, _game.IsSplitState() ? &Table::AskForTrump : &Table::NextTurn);
    Broadcast([this](int seat) { return DealCommand("deal", seat); });
}

/// No command says so: the clients know whose turn it is once the first cards are out.
void Table::AskForTrump() {
    OpenTurn(Wait::Trump, _game.TrumpPicker());
}

void Table::NextTurn() {
    // Bids come before cards; when neither is due, the deal is over. EndDeal sends its own
    // command, so that branch returns before the broadcast.
    if (_game.IsNextForOrderAvailable()) {
        OpenTurn(Wait::Bid, _game.GetWaitForOrder().WaitFor);
    } else if (_game.IsNextForHitAvailable()) {
        OpenTurn(Wait::Card, _game.GetWaitForHit().WaitFor);
    } else {
        return EndDeal();
    }
    Broadcast([this](int seat) { return TurnCommand("wait_for", seat); });
}

void Table::OpenTurn(Wait wait, int seat) {
    _wait = wait;
    _turn = seat;
    // Set once per turn. Winding the clock again after a change of hands therefore gives no extra
    // time.
    _deadline = _world.Time.In(kMoveSeconds + ExtraSecondsOf(seat));
    WindMoveClock();
}

void Table::WindMoveClock() {
    if (!IsBot(_turn)) {
        // The grace lets a move sent at the last moment still arrive. After that the bot moves at
        // once and keeps the seat until HandBack.
        return _alarm.Set(TotalSeconds(_deadline - _world.Now()) + kGrace, [this] {
            HandToBot(_turn);
            MoveAsBot();
        });
    }
    // The last trick is still being swept away when a bot leads to the next one, so its delay
    // grows from 0.8–1.4 to 2.0–2.6 seconds.
    const bool leadsAfterTrick = std::ranges::any_of(_game.Cards(), &CardValue::IsInLastTrick) &&
                                 std::ranges::none_of(_game.Cards(), &CardValue::IsOnTable);
    _alarm.Set(_world.Dice.Range(kBotFastest, kBotSlowest) + (leadsAfterTrick ? kTrickSweep : 0),
               [this] { MoveAsBot(); });
}

bool Table::Move(int seat, std::string_view event, const Json& payload) {
    if (seat != _turn) return false;
    if (event == "set_trump" && _wait == Wait::Trump) {
        // suit_I serves as the mark for no suit here: an unreadable name becomes suit_I and is
        // refused with it.
        const CardSuit suit = SuitNamed(payload["trump"].Text()).value_or(CardSuit::suit_I);
        if (suit == CardSuit::suit_I) return false;
        PickTrump(suit);
    } else if (event == "order" && _wait == Wait::Bid) {
        const int tricks = ParseNumber<int>(payload["order"].Text()).value_or(-1);
        // Text that is not a number has become -1 and goes through the same check as an illegal
        // bid.
        if (!Includes(_game.GetBotArgs().OrdersAvailable, tricks)) return false;
        Bid(tricks);
    } else if (event == "set_trick" && _wait == Wait::Card) {
        const auto card = LegalCard(payload);
        if (!card) return false;
        Play(*card);
    } else {
        return false;
    }
    return true;
}

std::optional<CardValue> Table::LegalCard(const Json& payload) const {
    BotArgs deal = _game.GetBotArgs();
    // The search covers only the cards that the rules allow now, so a card that is not in the hand
    // or may not be played is simply not found.
    CardValue* card = FindIf(deal.ValidCurrentHand, [&](const CardValue& playable) {
        return WireIdOf(_game, deal.GamePhase, playable) == payload["trick"].Int();
    });
    if (!card) return std::nullopt;
    if (!card->IsTavik()) return *card;

    const auto option = static_cast<TavikOption>(payload["option"].Int());
    const CardSuit suit = SuitNamed(payload["option_suit"].Text()).value_or(CardSuit::suit_I);
    const bool leads = deal.Table.empty();
    // A Tavik that leads must name a plain suit; one that follows may only be played or put under.
    const bool isLegal =
        leads ? NamesSuit(option) && IsPlainSuit(suit) : option == TavikOption::Play || option == TavikOption::PutUnder;
    // This changes the local copy of the deal, not the game. When the card does not lead, the suit
    // sent by the client is discarded.
    card->SetOption(option, leads ? suit : CardSuit::suit_I);
    return isLegal ? std::optional(*card) : std::nullopt;
}

// Call only while a trump, a bid or a card is awaited: a wait that is neither of the first two is
// taken for a card.
void Table::MoveAsBot() {
    if (_wait == Wait::Trump) return PickTrump(ChooseTrump(_game.Cards(), _turn));
    const auto quietly = [this](auto choose) {
        // The bots explain their every move to the log.
        const log::Capture hush;
        return choose(_game.GetBotArgs(), _world.Dice);
    };
    if (_wait == Wait::Bid) return Bid(quietly(Level2V2Bot::ChooseOrder));
    Play(quietly(Level2V2Bot::ChooseCard));
}

void Table::PickTrump(CardSuit suit) {
    _game.PickTrump(suit);
    // The rest of the cards must be dealt before bidding, so this goes to the announcement and not
    // to NextTurn.
    AnnounceDeal();
}

void Table::Bid(int tricks) {
    _game.MakeOrder(_turn, tricks);
    NextTurn();
}

void Table::Play(const CardValue& card) {
    _game.MakeHit(_turn, card);
    NextTurn();
}

void Table::EndDeal() {
    // The score list in the results command is taken from _rows, so it is refreshed before the
    // broadcast.
    _rows = _game.GetResults().ScoreList;
    // _turn still holds the last player until Pause clears it; broadcasting first would report
    // that seat as the one to move.
    Pause(kResults, _game.IsNextDistributionAvailable() ? &Table::AnnounceDeal : &Table::Finish);
    Broadcast([this](int seat) { return DealCommand("results", seat); });
}

void Table::Finish() {
    Pause(kLingerSeconds, &Table::Close);
    // Once this exists, the table is no longer active and Command reports GameDone, so it precedes
    // the broadcast. Pause has already replaced the pending step, which matters when FinishWith
    // cuts a game short.
    _settlement.emplace(_world, GameTerms(), _seats, _rows);
    Broadcast(Command("game_done"));
}

bool Table::FinishWith(const Json& deals) {
    std::vector<ScoreLine> rows;
    int phase = 0;
    for (const Json& deal : deals.Items()) {
        const auto bids = CountsIn(deal["order"]);
        const auto tricks = CountsIn(deal["won"]);
        // A deal listed after the last phase makes the list too long.
        if (!bids || !tricks || phase == kLastPhase) return false;
        phase = SinglePlayerGame::IncGamePhase(phase, GameTerms().Short);
        rows.emplace_back(GameTerms().Rules, *bids, *tricks, SeatMap<int>(),
                          GameHelper::LengthDistributionByPhase(phase));
    }
    // A list that stops early is refused, and so is a second finish, which would pay the bets
    // again. The rows are kept local until this point so that a refusal changes nothing.
    if (phase != kLastPhase || !IsActive()) return false;
    _rows = std::move(rows);
    Finish();
    return true;
}

}  // namespace tavik::devserver
