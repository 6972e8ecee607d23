/*
 * Builds a main menu with a signed-in player and an accepted socket, so that a test can tap it,
 * push server commands into it and read the frames it sends. The members are built before the
 * constructor body runs and in the order of their declaration, so Menu has to stay ahead of Moves,
 * which refers into it.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/menu/MenuAnimator.h"
#include "net/WsWrapper.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {

/// The lobby's part of the main menu for the signed-in player "me", with the test as the server.
class MenuFixture : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    MenuFixture() {
        UserPreferenceManager& preferences = Managers::Preferences();
        preferences.SetSession(TSession(Json::Object({{"data", Json::Object({{"user_id", "me"}, {"jwt", "t"}})}})));
        preferences.SetUserRating(UserRating(Json::Object({{"id", "me"}, {"chips", 90}})));
        preferences.SetDontShowTutorialMessage(true);
        Managers::SignIn().SetAuthorized(true);
        Managers::WS().SetSession(TSession());
        Managers::WS().Connect();
        WebSockets->Accept();
        // Gives the accepted connection some frames to be taken in before a test begins.
        Run(0.1);
    }

    // The command goes in without quotes, so it has to be JSON text itself.
    void Command(std::string_view topic, std::string_view command) {
        WebSockets->Latest->Received.Raise(
            fmt::format(R"({{"topic": "{}", "payload": {{"type": "command", "command": {}}}}})", topic, command));
    }

    /// "topic event" of each room frame since the last call.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> frames;
        // The exchange leaves an empty list behind, so the next call starts afresh. Frames on the
        // topic "phoenix" belong to the connection and not to a room.
        for (const std::string& text : std::exchange(WebSockets->Sent, {})) {
            const Json frame = Json::Parse(text);
            if (frame["topic"].Text() != "phoenix")
                frames.push_back(frame["topic"].Text() + " " + frame["event"].Text());
        }
        return frames;
    }

    TestView View{App()};
    MainMenu Menu = BuildMainMenu(App().Root().AddChild());
    MenuAnimator& Moves = Menu.Animator;
};

}  // namespace tavik
