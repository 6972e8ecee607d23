#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/Component.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {

class FinalRecord;
class ScoreListAnimations;
class ScoreSheet;
class ScrollView;
struct UserItem;

/// How the game ended for the player.
struct GameOutcome {
    bool Win = false;
    bool IsPromoGame = false;
    bool IsDeflationGame = false;
    /// Into another league or division.
    bool IsJump = false;
    bool Singleplayer = false;
};

/// The score panel: it picks the sheet that suits the game and keeps it written up, on screen or not. Until the first
/// `SetState` there is no sheet, and whatever needs one does nothing.
class ScoreView : public Component {
public:
    // The shareable copy neither opens nor scrolls, and lacks these three.
    Ref<tavik::ScoreListAnimations> ScoreListAnimations;
    Ref<ScrollView> ScrollRect;
    Ref<Node> ViewPort;

    Ref<ScoreSheet> NormalSheet, ShortSheet;
    /// For a view whose sheets are built when the first game is written into it rather than with the view.
    std::function<void()> BuildSheets;
    /// Once they are.
    Event<> SheetsBuilt;
    /// Shown at the end of the game, and hidden once the picture is saved.
    std::vector<Ref<Node>> SaveScrenshotButton, SaveScrenshotRealButton;
    std::vector<Ref<Node>> EatScoreButton;

    void SetState(GameRules rules, bool isShort, int gameLeader, const std::string& gameId,
                  const std::vector<UserItem>& players, const std::vector<ScoreLine>& rawLines);
    void SetNames(int gameLeader, const std::string& gameId, const std::vector<UserItem>& players);
    void UpdateNamesColor();
    void UpdateScoreListView(const std::vector<ScoreLine>& rawLines);
    void ShowOrders(int gameLeader, const SeatMap<int>& orders);
    void SetPodium(const FinalRecord& game, GameOutcome outcome = {});
    void SetDefaultState();
    const ScoreLine& GetTotalScoreLine() const { return _scoreInterpreter.TotalScoreLine; }
    const GameOutcome& Outcome() const { return _outcome; }

    /// Over the table, scrolled to the deal in play.
    void Show();
    void Hide();
    void HideImmediately();
    /// Over the podium.
    void ShowWithoutBlur();
    void HideWithoutBlur();
    void ShowEndOfGameButtons();
    void HideEndOfGameButtons();

    void SaveToGalery();
    void OnPictureSaved(bool saved);
    void EatScore() const;

private:
    void ScrollTo(float position);

    Ref<ScoreSheet> _currentSheet;
    ClassicScoreInterpreter _scoreInterpreter{ScoreInterpreter::PoolsOf(false)};
    std::string _gameId;
    GameOutcome _outcome;
};

/// The panel that the player opens. Its save button photographs `share`.
ScoreView& BuildScoreView(Node& canvas, ScoreView& share);
/// The copy that is laid out for the saved picture. It builds its sheets at its first `SetState`, as the game ends.
ScoreView& BuildSharedScoreView(Node& canvas);

}  // namespace tavik
