#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace tavik {

class LoadingScreenLogic;
class MenuAnimator;
struct HttpResponseResult;
struct JoinGameResult;

/// Asks the server for a rating game, and goes where it says: to a matchmaking room, or to a game that already runs.
class RatingGameStart : public Component {
public:
    Ref<tavik::MenuAnimator> MenuAnimator;

    void PrepareRatingGame(bool isShort);
    /// Opens a popup for most refusals, and offers a newcomer the tutorial first.
    static bool IsNewGameAlowed(bool isShort);

private:
    void OnJoined(const HttpResponseResult& result, const JoinGameResult* game) const;
    static bool IsInCustomRoom();
    static void GiveUpSearch(const std::string& roomId);
};

/// Takes the player back into a rating game that is still running.
class RecoverGameButton : public Component {
public:
    Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;

    /// The button is shown only while there is a game.
    void SetCurrentGame(const std::optional<std::string>& gameId);
    void RecoverGame();

private:
    void OnRecovered(const HttpResponseResult& result, bool success) const;

    std::string _recoverGameid;
};

}  // namespace tavik
