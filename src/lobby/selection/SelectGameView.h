#pragma once

#include "engine/Component.h"

namespace tavik {

class Button;
class Label;
class RecoverGameButton;
struct CurrentGamesDTO;
struct CurrentOnlineDTO;

/// Fills the game selection with the server's figures, and allows a new rating game only while none is running.
class SelectGameView : public Component {
public:
    Ref<Label> RatingGamesOnline, RoomsOnline;
    Ref<Label> RatingChipsBet, RatingShortChipsBet;
    Ref<RecoverGameButton> RatingGameRecover;
    Ref<Button> ShortGame, RegularGame;

    void OnOpened();
    void UpdateCurrentGames();
    void UpdateCurrentOnline();

    void OnMessage(std::string_view message) override;

private:
    void ShowRunningGame(const CurrentGamesDTO& games) const;
    void ShowFigures(const CurrentOnlineDTO& online) const;
    void AllowNewGame(bool allowed) const;
};

}  // namespace tavik
