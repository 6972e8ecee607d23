/*
 * Runs the real game scene against a fake connection, with the test acting as the server. Receive
 * and Command feed messages in, and TakeSent and StatusLines read what the table has sent and
 * shown. Dealer supplies the matching commands from a local game engine, so a test can hand its
 * snapshots and turns to Game().
 */
#pragma once

#include <gmock/gmock.h>

#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "net/WsWrapper.h"
#include "rules/local/SinglePlayerGame.h"
#include "support/TestGame.h"
#include "support/TestView.h"
#include "table/TavikGame.h"
#include "table/hud/StatusBar.h"

namespace tavik {

/// The game scene of the online game "g7", with the test as its server.
class OnlineTable : public TestGame {
public:
    TestView Screen{App()};

    // The game id and session are set before connecting, and the connection is open before the
    // scene loads, so the scene finds its channel ready.
    OnlineTable() {
        Managers::Preferences().SetGameId("g7");
        Managers::WS().SetSession(TSession());
        Managers::WS().Connect();
        WebSockets->Accept();
        App().LoadScene(scenes::kGamePlay);
        Run(0.1);
    }

    TavikGame& Game() {
        // Instance() depends on the application in use, so this table's own is selected first; two
        // tables can be alive at once. The result must not be fetched after the table has closed,
        // when there is no instance.
        Screen.Use();
        return *TavikGame::Instance();
    }

    void Receive(std::string_view payload, std::string_view topic = "gameplay:g7") {
        Screen.Use();
        // The payload goes in without quotes because it is JSON itself.
        WebSockets->Latest->Received.Raise(fmt::format(R"({{"topic": "{}", "payload": {}}})", topic, payload));
    }
    void Command(std::string_view command, std::string_view topic = "gameplay:g7") {
        Receive(fmt::format(R"({{"type": "command", "command": {}}})", command), topic);
    }

    /// "event payload" of each frame of the game since the last call.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> frames;
        // The exchange empties the whole list, so frames of other topics are discarded too and do
        // not turn up in a later call.
        for (const std::string& text : std::exchange(WebSockets->Sent, {})) {
            const Json frame = Json::Parse(text);
            if (frame["topic"].Text() != "gameplay:g7") continue;
            frames.push_back(frame["event"].Text() + " " + frame["payload"].ToString());
        }
        return frames;
    }

    std::vector<std::string> StatusLines() {
        std::vector<std::string> lines;
        for (const auto& message : Game().StatusBar->Messages) lines.push_back(message->Text());
        return lines;
    }
};

/// The source of a game's commands, for Ann, Bob, Cy and Di.
struct Dealer {
    // Declared before Engine, which takes it on construction. The fixed seed gives the same deals
    // on every run.
    Random Dice{7};
    SinglePlayerGame Engine{Dice};

    Dealer(int ownSeat, GameRules rules, bool isShort) {
        std::vector<UserItem> players;
        for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
            UserItem& player = players.emplace_back();
            player.Id = player.Uid = player.Username = name;
            // The size already counts the new player, so Ann gets seat 1 and Di seat 4.
            player.Position = static_cast<int>(players.size());
            player.Online = true;
        }
        Engine.Initialize(players, ownSeat, 2, rules, isShort);
    }

    GameCommandDTO Bid() {
        const GameCommandDTO turn = Engine.GetWaitForOrder();
        // Makes the last bid on offer. The returned turn is the one from before that bid.
        Engine.MakeOrder(turn.WaitFor, turn.OrdersAvailable.back());
        return turn;
    }

    /// Deals and bids, as far as the first turn to play.
    GameCommandDTO SkipToPlay() {
        Engine.GetDistribution();
        while (Engine.IsNextForOrderAvailable()) Bid();
        return Engine.GetWaitForHit();
    }
};

}  // namespace tavik
