#pragma once

#include "rules/local/LocalServer.h"

namespace tavik {

/// Runs the tutorial: a Classic game whose deals, opponents' moves and popups all come from a script.
///
/// The script is `{"actions": [...]}`, and each action is one of
///
///     {"action": "init"}                                     skipped, as is whatever comes first
///     {"action": "show popup", "popup", "delay", "last"}     goes on when the player closes it
///     {"action": "distribution", "hands", "trump"}           goes on when the table has shown the deal
///     {"action": "wait for", "order" or "card", "delay"}     one turn, or the results after the last trick
///     {"action": "wait", "delay"}
///
/// A turn of the player's with "only timer" just starts their timer, so that a popup can come before the real turn.
class TutorialServer : public LocalServer {
public:
    static Ref<TutorialServer> Instance();

    void Initizlization(LocalGameReceiver gameInterface, const LocalPlayers& players, std::string_view tutorialActions);
    void UpdateGame();
    void GetDistribution() override;
    void DistributionDone() override { NextAction(); }
    void NextAction();

    void Awake() override;

private:
    const Json& Action() const;
    void OnMoveMade() override { NextAction(); }
    void ShowPopup(const std::string& key, bool last);
    void NextWaitFor();
    GameCommandDTO OrderTurn();
    GameCommandDTO HitTurn();

    Json _tutorialActions;
    std::size_t _currentAction = 0;
};

}  // namespace tavik
