#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LiveTable.h"
#include "rules/GameCommandDTO.h"
#include "table/TableHost.h"
#include "table/channel/CommandFaults.h"

namespace tavik {

class CardsOnTable;
class ChatGifts;
class ChatPhrases;
class ChatSmiles;
class ChatUserGiftAnimator;
class Deck;
class DistributionOnAce;
class DistributionPanel;
class GameDonePrepare;
class GameInterface;
class HidePopups;
class LastTrick;
class LastTrickHelper;
class LoadingScreenBlack;
class LonelyTrump;
class OrderPanel;
class PickTrumpSuitPanel;
class PodiumTotal;
class ScoreView;
class SelectTavikOptionPanel;
class StatusBar;
class UserMissedBlock;
class YourTurn;
struct ErrorDTO;
struct HttpResponseResult;
struct JoinResultDTO;
struct UserBoostersDTO;

/// The controller of the game scene. It draws what the commands of its game channel say and sends the player's moves
/// back; the server, on the device or not, is the one that knows the rules.
///
/// A snapshot rebuilds the whole table. From the moment one is needed until it has come, commands that only tell of a
/// change are dropped.
class TavikGame : public LiveTable, public TableHost {
public:
    /// Null outside the game scene.
    static TavikGame* Instance() { return dynamic_cast<TavikGame*>(LiveTable::Instance()); }

    /// Bottom, left, top, right.
    std::array<Ref<PlayerView>, kSeatCount> Players;
    Ref<tavik::Deck> Deck;
    Ref<tavik::LonelyTrump> LonelyTrump;
    Ref<tavik::DistributionOnAce> DistributionOnAce;
    Ref<tavik::CardsOnTable> CardsOnTable;
    Ref<tavik::PickTrumpSuitPanel> PickTrumpSuitPanel;
    Ref<tavik::OrderPanel> OrderPanel;
    /// For leading a trick, and for following.
    Ref<tavik::SelectTavikOptionPanel> SelectTavikOptionPanelFirst, SelectTavikOptionPanel;
    Ref<tavik::LastTrick> LastTrick;
    Ref<tavik::LastTrickHelper> LastTrickHelper;
    Ref<tavik::DistributionPanel> DistributionPanel;
    Ref<tavik::UserMissedBlock> UserMissedBlock, DisconnectBlock;
    Ref<tavik::StatusBar> StatusBar;
    Ref<tavik::YourTurn> YourTurn;
    Ref<HidePopups> Chats;
    Ref<tavik::ChatPhrases> ChatPhrases;
    Ref<tavik::ChatSmiles> ChatSmiles;
    Ref<tavik::ChatGifts> ChatGifts;
    /// Flies the gifts whose sender stays hidden.
    Ref<ChatUserGiftAnimator> ChatUserGiftAnimatorMid;
    /// The score sheet, and its hidden copy for the saved picture.
    Ref<ScoreView> ScoreListView, ScoreListViewShare;
    /// The interstitial, which leads on to a promotion panel or the podium.
    Ref<tavik::GameDonePrepare> GameDonePrepare;
    Ref<PodiumTotal> Podium;
    Ref<LoadingScreenBlack> LoadingScreen;

    /// The shortest time between two snapshots asked for because a command or a snapshot was unsound.
    static constexpr float kFaultRetrySeconds = 3;

    TavikGame();
    ~TavikGame() override;

    void Init(bool isSinglePlayer, bool isTutorial, std::string gameId);

    int CurrentDeckSize() const;
    const std::string& GameId() const { return _gameId; }
    bool Helper1Active() const override { return _helper1Active; }
    bool ScoreNamesEnabled() const override { return _scoreNamesEnabled; }
    bool IsSinglePlayer() const override { return _isSinglePlayer; }
    bool IsTavikOptionSuitOrdered() const { return _isTavikOptionSuitOrdered; }
    bool IsTavikOptionSuitOrderedForMainPlayer() const override { return _isTavikOptionSuitOrderedForMainPlayer; }
    bool IsUserMissed() const override { return _isUserMissed; }
    /// The final record has been taken.
    bool IsGameDone() const { return _gameDoneDTO.has_value(); }
    /// The player's own seat is at the bottom, and the others follow clockwise.
    PlayerView& GetPlayer(int position) override { return *Players[static_cast<std::size_t>(AnchorOf(position))]; }
    Anchor AnchorOf(int position) const override { return Anchor{WrapSeat(position - _position + 1) - 1}; }
    const UserItem* FindPlayerItem(std::string_view userId) const override;

    // Snapshots and the connection.
    void GetUpdateGame() override;
    void UpdateGame(const GameCommandDTO& snapshot);
    void ValidationError(const GameCommandDTO&) { GetUpdateGame(); }
    void JoinResult(const JoinResultDTO& result);
    void Error(const ErrorDTO& error);
    void OnConnectionOpened();
    void OnConnectionClosed();

    // The deal, the trump suit and the bids.
    void DrawLeader(const GameCommandDTO& draw);
    void ReadyCards(const GameCommandDTO& ready);
    void GetDistribution() override;
    void Deal(const GameCommandDTO& deal);
    void DistributionDone() override;
    void GrabDistributedCards(CardSuit trumpSuit) override;
    void GrabDistributedCards(int dealer, CardSuit trumpSuit) override;
    void DistributionSplitDone(int dealer, CardSuit trumpSuit) override;
    void SendTrump(CardSuit trumpSuit);
    /// A turn to bid or to play, as its state says.
    void WaitFor(const GameCommandDTO& turn);
    void WaitForOrder(const GameCommandDTO& turn);
    void SendOrder(int order);

    // Play.
    void WaitForHit(const GameCommandDTO& turn);
    void UpdateWaitFor();
    void UpdateWaitForHit(const GameCommandDTO& turn);
    void OpenTavikOptionPanel(const CardValue& cardValue) override;
    void ReturnTavikToTheHand(const CardValue& validCard);
    void SendHit(const CardValue& cardValue) override;
    void Results(const GameCommandDTO& results);
    void HideShadowForNextCard(const Card& card) override;
    void RebulidMainHand() override;
    void ResortMainHand() override;

    // Prompts.
    void AddStatusMessage(const std::string& message) override;
    void ShowYourTurn() override;
    /// Only if a chat panel covers the table.
    void ShowYourTurnIfNeeded() override;
    void HideYourTurn() override;

    // Chat and the players' presence.
    void SendChatMessage(const ProductDescription& product, int receiver) override;
    void SendVirtualGift(const ProductDescription& gift, int receiver, int count, bool isPrivate, bool isAnon) override;
    void SendVirtualGift(const ProductDescription& gift, const std::string& receiverId, int count, bool isPrivate,
                         bool isAnon) override;
    void UpdateIsChatAllowed(bool allowed) override;
    void UpdateIsVirtualGiftsAllowed(bool allowed) override;
    void ChatMessage(const GameCommandDTO& message);
    void MinimizeChats() override;
    void MaximizeChats();
    void UserMissed(const GameCommandDTO& command);
    void UserRecovered(const GameCommandDTO& command);
    void PlayersSettingsChanged(const GameCommandDTO& command);
    void RecoverControl();

    // The score, the end of the game and leaving.
    void UpdateScoreNamesColor() override;
    void GameDone(const GameCommandDTO&);
    void UpdateGameDone(const GameCommandDTO& record);
    void GetAdsBonus() override;
    void AdsBonus(const GameCommandDTO& bonus);
    void ExitToMainMenu() override;
    void OneMoreGame() override;
    void Unsubscribe();

    // The tutorial.
    void ShowTutorialPopup(const std::string& locKey, bool isLast);
    void NextAction() override;

    // For debugging.
    /// Ends the game with the player in that place.
    void FinishGame(int place);
    /// Ends the game with that seat as the winner.
    void FinishGameWinPosition(int position);
    void DebugShowRooms();
    void UpdateFromResources();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Initialize();
    void UpdateHelper();
    void OnBoostersReceived(const HttpResponseResult& result, const UserBoostersDTO* boosters);
    /// Whether a command that tells of a change is to be applied. A faulty one is logged, and the table, which has
    /// missed what it should have said, asks for a snapshot.
    bool Accepts(std::string_view kind, CommandFault fault = {});
    static bool IsSound(std::string_view kind, CommandFault fault);
    /// Asks for a snapshot after a faulty command or snapshot, at most once every `kFaultRetrySeconds`.
    void AskAgainAfterFault();
    void EndFaultRetry();
    /// A turn before any deal means that the table has missed something.
    void CatchUpIfNoDeal();

    const UserItem* PlayerAt(int seat) const;
    std::string NameAt(int seat) const;
    /// Posts a status line whose first value is the name of a seat's player.
    void Announce(std::string term, int seat, std::vector<std::string> values = {});
    PlayerView& MainPlayer() const { return *Players.front(); }

    // The steps of a snapshot.
    void ResetViews();
    void SeatPlayers(const GameCommandDTO& snapshot);
    void UpdateDeal(const GameCommandDTO& snapshot);
    void UpdateHands(const GameCommandDTO& snapshot);
    void UpdateDeck(const GameCommandDTO& snapshot);
    void UpdatePickTrumpPanel(const GameCommandDTO& snapshot);
    void UpdateTrick(const GameCommandDTO& command);
    void UpdateGoOrder(const GameCommandDTO& snapshot);
    void UpdateCardsOnTable(const GameCommandDTO& snapshot);
    void UpdateGoHit(const GameCommandDTO& turn);
    void UpdateLastTrick(const GameCommandDTO& snapshot);

    void StartDeal(const GameCommandDTO& deal, int dealer);
    void ContinueDeal(const GameCommandDTO& deal, int picker);
    void AnnounceTrump(CardSuit trumpSuit, int picker);
    void ShowOrder(const GameCommandDTO& turn, int seat);
    void PromptForOrder(const GameCommandDTO& turn);

    void ShowPlayedCard(const GameCommandDTO& command, int seat, CardSuit trumpSuit);
    void CollectTrick(const GameCommandDTO& command);
    void PassTurn(const GameCommandDTO& turn);
    void AnnounceScores(const ScoreLine& line);
    void HideTavikOptionPanels();
    void HideDeck();
    void CheckTableForSuitOrder(const CardList& cards);
    void UpdateTavikOprionBallons(const GameCommandDTO& snapshot);
    void HideTavikOptionBalloons();

    void SetUserMissed(bool missed);
    void InitChats();
    void UpdateChatButtons();
    void ShowPhrase(const GameCommandDTO& message);
    void ShowGift(const GameCommandDTO& message);
    void ShowSmile(const GameCommandDTO& message);

    void ResetScoreList(const std::vector<ScoreLine>& rawScoreLines);
    void SetScoreList(const std::vector<ScoreLine>& rawScoreLines);
    void RefreshScoreList();
    void SetShareScoreList(const GameCommandDTO& record);
    void ShowOrders();
    void UpdatePlayersScore();
    void GetGameDone();
    void ShowEndOfGameLoading(const GameCommandDTO& record);
    void PerformGameDoneDTOInvoke();
    void PerformGameDoneDTO(const GameCommandDTO& record);
    void PerformPodiumDTOSingleplayer(const GameCommandDTO& record);

    bool _helper1Active = false;
    bool _scoreNamesEnabled = false;
    std::string _gameId;
    std::unique_ptr<GameInterface> _interface;
    bool _isSinglePlayer = false;
    bool _isTutorial = false;

    /// The player's own seat; 0 until the first snapshot.
    int _position = 0;
    /// The first dealer.
    int _gameleader = 0;
    std::vector<UserItem> _userList;
    RoomType _privacy = RoomType::unknown;
    GameRules _rules = GameRules::Classic;
    bool _short = false;

    GameState _gameState = GameState::DistributionOnAce;
    CardSuit _trumpSuit = CardSuit::suit_I;
    /// The deals that the score sheet shows.
    std::vector<ScoreLine> _scoreLines;
    /// The bids, for the score sheet, while the cards are played.
    SeatMap<int> _orders;
    /// The seat whose card is the next to appear; 0 for none.
    int _lastWaitFor = 0;
    bool _isTavikOptionSuitOrdered = false;
    bool _isTavikOptionSuitOrderedForMainPlayer = false;
    bool _isUserMissed = false;
    /// Milliseconds.
    int _moveTimePickTrump = GameCommandDTO::kDefaultMoveTime;
    int _moveTimPenaltyPickTrump = 0;

    /// The final record, once it has been taken.
    std::optional<GameCommandDTO> _gameDoneDTO;
    /// A snapshot is pending.
    bool _updating = false;
    /// Runs from a snapshot asked for after a fault until another may be asked for.
    Task _faultRetry;
    /// Another fault came meanwhile, and no sound snapshot since.
    bool _faultWhileWaiting = false;
};

}  // namespace tavik
