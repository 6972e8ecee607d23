/*
 * Starts the table, connects it to a game channel, and decides when it must be rebuilt from a
 * snapshot. Init subscribes to the panels, creates the channel for an online, tutorial or
 * single-player game, and starts it. GetUpdateGame marks a snapshot as pending, and while the mark
 * stands Accepts turns away commands that only tell of a change. A confirmed join, most channel
 * errors and a return from the background ask for a snapshot directly, while faulty commands go
 * through a timer that limits how often they may ask.
 */
#include "table/TavikGame.h"

#include "base/Algorithms.h"
#include "base/Log.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "net/GameRecords.h"
#include "net/HttpWrapper.h"
#include "table/DealFacts.h"
#include "table/channel/LocalGameInterface.h"
#include "table/channel/WebGameInterface.h"
#include "table/hud/StatusBar.h"
#include "table/hud/UserMissedBlock.h"
#include "table/hud/YourTurn.h"
#include "table/panels/OrderPanel.h"
#include "table/panels/PickTrumpSuitPanel.h"
#include "table/panels/SelectTavikOptionPanel.h"
#include "table/seat/PlayerView.h"
#include "table/trick/CardsOnTable.h"

namespace tavik {
namespace {

constexpr float kHelperDelay = 1.5f;
constexpr std::string_view kHelperBooster = "booster_helper_1";

// Error codes of the game channel.
constexpr int kHarmlessError = 5;
constexpr int kNoChipsError = 6;

// A user's record holds only the booster's id, so its codename is looked up in the catalogue. A
// booster that is not active, or whose id the catalogue lacks, does not count.
bool IsActiveHelper(const UsersBooster& owned) {
    return owned.Active > 0 && FindIf(Managers::Products().Boosters(), [&](const auto& booster) {
               return booster.Id == owned.BoosterId && booster.Codename == kHelperBooster;
           });
}

}  // namespace

// Defined here, where the channel headers make GameInterface a complete type. The unique_ptr that
// owns the channel could not delete it otherwise.
TavikGame::TavikGame() = default;
TavikGame::~TavikGame() = default;

void TavikGame::Awake() {
    // Leaves before BecomeTableHost, so a controller that could not become the instance does not
    // take over as host either.
    if (!BecomeInstance()) return Owner().Destroy();
    BecomeTableHost(*this);
}

void TavikGame::Init(bool isSinglePlayer, bool isTutorial, std::string gameId) {
    _isSinglePlayer = isSinglePlayer;
    _isTutorial = isTutorial;
    _gameId = std::move(gameId);
    // The panels are subscribed to before the channel exists, so no prompt it raises can be
    // answered unheard.
    Initialize();

    // The tutorial flag counts only in a single-player game; an online game ignores it.
    if (!isSinglePlayer) {
        _interface = std::make_unique<WebGameInterface>(*this);
    } else if (isTutorial) {
        _interface = std::make_unique<TutorialInterface>(*this);
    } else {
        _interface = std::make_unique<SinglePlayerInterface>(*this);
    }
    // The channel is stored before it is started, so a callback made during its Init already finds
    // it in place.
    _interface->Init(_gameId);
    // Online, the first snapshot is asked for once the join has been confirmed.
    if (isSinglePlayer) GetUpdateGame();
    Invoke(&TavikGame::UpdateHelper, kHelperDelay);
}

void TavikGame::Initialize() {
    CardsOnTable->Init();
    for (const auto& player : Players) player->Init();

    OrderPanel->Ordered.Subscribe(*this, &TavikGame::SendOrder);
    PickTrumpSuitPanel->Picked.Subscribe(*this, &TavikGame::SendTrump);
    // Both panels report to the same handlers, so a choice is sent the same way whether the player
    // leads or follows.
    for (const auto& panel : {SelectTavikOptionPanelFirst, SelectTavikOptionPanel}) {
        panel->Chosen.Subscribe(*this, &TavikGame::SendHit);
        panel->Withdrawn.Subscribe(*this, &TavikGame::ReturnTavikToTheHand);
    }
    UserMissedBlock->RecoverRequested.Subscribe(*this, &TavikGame::RecoverControl);
}

void TavikGame::OnDestroy() {
    // There is no channel if Init was never called, as when Awake destroys the node.
    if (_interface) _interface->Terminate();
}

void TavikGame::UpdateHelper() {
    Managers::Http().GetUserBoosters({*this, &TavikGame::OnBoostersReceived});
}

void TavikGame::OnBoostersReceived(const HttpResponseResult& result, const UserBoostersDTO* boosters) {
    // A failed request, an empty reply or a list without the helper leaves the flag as it was.
    if (!result.Success || !boosters || !FindIf(boosters->List, IsActiveHelper)) return;
    _helper1Active = true;
    // The sheet and the names of a game that is taken up again were written before the reply came.
    RefreshScoreList();
}

int TavikGame::CurrentDeckSize() const {
    return DeckSize(_rules);
}

// Null if nobody matches. The pointer refers to an entry of the user list, so do not keep it past
// a command that replaces the list.
const UserItem* TavikGame::FindPlayerItem(std::string_view userId) const {
    return FindBy(_userList, &UserItem::Id, userId);
}

const UserItem* TavikGame::PlayerAt(int seat) const {
    return FindBy(_userList, &UserItem::Position, seat);
}

std::string TavikGame::NameAt(int seat) const {
    const UserItem* player = PlayerAt(seat);
    return player ? player->Username : std::string();
}

void TavikGame::GetUpdateGame() {
    if (!_interface) return;
    // Raised before the request, so that an answer given within the call finds the mark already
    // set.
    _updating = true;
    _interface->UpdateGame();
}

bool TavikGame::Accepts(std::string_view kind, CommandFault fault) {
    // Dropped without a log entry: the coming snapshot will carry what this command would have
    // changed.
    if (_updating) return false;
    // Until the join has brought the first snapshot, there is no table to be wrong.
    if (!IsSeat(_position)) return IsSound(kind, "nobody is seated yet");
    if (IsSound(kind, fault)) return true;
    AskAgainAfterFault();
    return false;
}

bool TavikGame::IsSound(std::string_view kind, CommandFault fault) {
    if (!fault.empty()) log::Error("The game command \"{}\" is not applied: {}", kind, fault);
    return fault.empty();
}

void TavikGame::AskAgainAfterFault() {
    // A server that keeps sending a bad record is asked again only once in a while.
    if (_faultRetry.IsPending()) {
        // Faults that come during the wait are merged into one request. With faults at 0, 1 and 2
        // seconds, snapshots are asked for at 0 and at 3.
        _faultWhileWaiting = true;
        return;
    }
    GetUpdateGame();
    _faultRetry = Invoke(&TavikGame::EndFaultRetry, kFaultRetrySeconds);
}

void TavikGame::EndFaultRetry() {
    // Cleared first, so that AskAgainAfterFault sees no wait in progress and asks at once. That
    // request starts a new wait.
    _faultRetry = {};
    if (std::exchange(_faultWhileWaiting, false)) AskAgainAfterFault();
}

void TavikGame::CatchUpIfNoDeal() {
    // Nothing is asked for if a snapshot is already pending.
    if (!_updating && _gameState <= GameState::DistributionOnAce) GetUpdateGame();
}

void TavikGame::JoinResult(const JoinResultDTO& result) {
    // A refused join leaves no table to show, so the player goes back to the main menu.
    result.Success ? GetUpdateGame() : ExitToMainMenu();
}

void TavikGame::Error(const ErrorDTO& error) {
    if (error.Code == kHarmlessError) return;
    // A lack of chips is told to the player and needs no snapshot, as the table itself is not
    // wrong.
    if (error.Code == kNoChipsError) return Popups().ShowPopup(PopupType::NoChips);
    GetUpdateGame();
}

void TavikGame::OnApplicationPause(bool paused) {
    if (_isSinglePlayer) return;
    if (paused) {
        // Marks a snapshot as pending without asking for one, so commands that arrive in the
        // background are dropped. The request follows on return.
        _updating = true;
    } else {
        GetUpdateGame();
    }
}

void TavikGame::OnConnectionOpened() {
    // Only the block is closed here; the table is brought up to date after the join, in
    // JoinResult.
    if (!_isSinglePlayer) DisconnectBlock->SetOpened(false);
}

void TavikGame::OnConnectionClosed() {
    if (_isSinglePlayer) return;
    DisconnectBlock->SetOpened(true);
    // The snapshot after the next join says who has the seat.
    SetUserMissed(false);
}

void TavikGame::AddStatusMessage(const std::string& message) {
    StatusBar->AddMessage(message);
}

void TavikGame::Announce(std::string term, int seat, std::vector<std::string> values) {
    // The name is escaped so that its characters are not read as label markup. It is the first
    // argument and the values follow in order: with one value "5", the arguments are the name and
    // "5".
    Words line(std::move(term), Label::Escape(NameAt(seat)));
    std::ranges::move(values, std::back_inserter(line.Arguments));
    AddStatusMessage(line.Text());
}

void TavikGame::ShowYourTurn() {
    YourTurn->Show();
}

void TavikGame::HideYourTurn() {
    YourTurn->Hide();
}

void TavikGame::ShowTutorialPopup(const std::string& locKey, bool isLast) {
    Popups().ShowPopup(PopupType::Tutorial, PopupTutorialArgs{.LocalizeKey = locKey, .IsLast = isLast});
}

void TavikGame::NextAction() {
    // Needs a channel, so Init must have run.
    _interface->NextAction();
}

}  // namespace tavik
