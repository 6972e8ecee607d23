#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "rules/GameCommandDTO.h"
#include "rules/bots/BotArgs.h"

namespace tavik {

/// One game played on the device. It writes the same command records as the game server, and has no timers and no
/// view: a server paces it, and is trusted to pass on only legal moves in turn.
class SinglePlayerGame {
public:
    explicit SinglePlayerGame(Random& dice) : _dice(&dice) {}

    void Initialize(std::vector<UserItem> userList, int mainPlayerPosition, int gameLeader, tavik::GameRules rules,
                    bool isShort);

    int MainPlayerPosition() const { return _mainPlayerPosition; }
    /// Replaces the players; a server seats them once the game is set up or loaded.
    void SetUserList(std::vector<UserItem> userList) { _userList = std::move(userList); }
    /// Seeds the draw of the bots' faces. It stays the same from a game's first save to its last, so that a game that
    /// is continued has the same players at the same seats.
    std::uint64_t SeatingSeed() const;
    tavik::GameState GameState() const { return _gameState; }
    tavik::GameRules GameRules() const { return _rules; }
    /// Every card of the game, faces shown, each with its place code.
    const CardList& Cards() const { return _cards; }

    // Dealing.
    /// Stages the draw for the first dealer, so that the first ace falls to the game's leader.
    GameCommandDTO GetDistributionOnAce();
    bool IsNextDistributionAvailable() const;
    GameCommandDTO GetReadyCards() const;
    /// The next deal, or the rest of a split one. Given hands or a trump card, it deals exactly those.
    GameCommandDTO GetDistribution(const CardList& hands = {}, const std::optional<CardValue>& trump = {});
    /// The first three cards are dealt and the rest wait for the trump suit to be picked.
    bool IsSplitState() const { return _split == 1; }
    /// Also the first to bid and to lead.
    int TrumpPicker() const { return WrapSeat(_gamePhase + _gameLeader); }
    bool IsTrumpPickerMainPlayer() const { return TrumpPicker() == _mainPlayerPosition; }
    void PickTrump(CardSuit trumpSuit) { _trumpSuit = trumpSuit; }
    static int IncGamePhase(int phase, bool isShort);

    // Bidding and playing.
    bool IsNextForOrderAvailable() const { return _orders.size() < kSeatCount; }
    GameCommandDTO GetWaitForOrder();
    void MakeOrder(int position, int order) { _orders.emplace(position, order); }
    bool IsNextForHitAvailable() const;
    GameCommandDTO GetWaitForHit();
    void MakeHit(int position, const CardValue& cardValue);
    GameCommandDTO GetResults();

    /// A snapshot of the whole game, as the main player may see it.
    GameCommandDTO GetUpdateGame() const;
    GameCommandDTO GetPodium() const;
    BotArgs GetBotArgs() const;

    std::string SaveGame() const;
    /// False, with the game left as it was, when the text is unreadable or holds no possible game.
    bool LoadGame(std::vector<UserItem> userList, std::string_view gameSave);

private:
    int Length() const;
    int LoopLeader() const { return _wonList.empty() ? TrumpPicker() : _wonList.back(); }
    int SeatToBid() const;
    int SeatToPlay() const;
    int DeniedOrder() const;
    std::vector<int> AllowedOrders() const;
    CardList PlayableCards(int seat) const;

    CardList CardsAt(int status) const;
    CardList Table() const;
    CardList LastTrick() const;
    CardList HiddenDeck() const;
    CardList HiddenHands() const;
    std::optional<CardValue> FindTrump() const;
    CardSuit FindTrumpSuit() const;

    void StartDeal(const CardList& hands, const std::optional<CardValue>& trump);
    void CalculateTaviks();
    void FinishTrick(int lastPosition);

    GameCommandDTO GameRecord() const;
    void AddDealtCards(GameCommandDTO& command) const;
    void AddPlay(GameCommandDTO& command) const;
    GameCommandDTO TurnRecord() const;

    bool IsPossible() const;
    bool HasWholeDeck() const;
    bool IsDealPossible() const;

    Random* _dice;
    std::vector<UserItem> _userList;
    std::string _gameId;
    tavik::GameState _gameState{};
    int _mainPlayerPosition = 0;
    bool _short = false;
    tavik::GameRules _rules{};
    int _gamePhase = 0;  // 0 before the first deal
    int _gameLeader = 0;
    int _split = 0;
    SeatMap<int> _orders;
    SeatMap<int> _takens;
    SeatMap<int> _taviks;
    std::vector<int> _ordersAvailable;
    std::vector<int> _wonList;
    int _waitFor = 0;
    std::vector<ScoreLine> _scoreList;
    CardSuit _trumpSuit = CardSuit::suit_I;  // as picked in a split deal
    CardList _cards;
};

}  // namespace tavik
