/*
 * Builds the views of a table with four seated players and puts a recording controller behind
 * them, so that view tests need neither a server nor the real game logic. What the views report
 * goes into RecordingHost::Calls, and the few requests that need an answer are passed straight
 * back to the hands and seats. TableViewsTest sets up the application, the views, the card pool
 * and the players in that order, and offers shortcuts to seats, cards and input.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "rules/GameHelper.h"
#include "support/CardsInUse.h"
#include "support/TestGame.h"
#include "table/TableHost.h"
#include "table/TableViews.h"
#include "table/card/Card.h"
#include "table/card/CardLayout.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"

namespace tavik {

/// A controller that seats player 1 at the bottom, does the least that the views need, and notes what they tell it.
class RecordingHost : public Component, public TableHost {
public:
    // Empty until the fixture's constructor assigns it, and GetPlayer throws before that.
    TableViews Views;
    bool HasBooster = false;
    // In order of arrival. Status messages are stored word for word among the fixed entries, and
    // the callbacks with empty bodies leave no trace.
    std::vector<std::string> Calls;

    void OnAdded() override { BecomeTableHost(*this); }

    // Seats count from 1 and the list from 0, so seat 1 is entry 0. A seat outside the table
    // throws through at().
    PlayerView& GetPlayer(int position) override { return *Views.Players.at(position - 1); }
    bool Helper1Active() const override { return HasBooster; }

    void OpenTavikOptionPanel(const CardValue&) override { Calls.push_back("options"); }
    void SendHit(const CardValue& cardValue) override {
        // Noted before the card is played, so whatever SetHit reports in turn comes later in
        // Calls.
        Calls.push_back("hit " + cardValue.GetCode());
        // Stands in for the server's answer: the card is played from seat 1 at once.
        GetPlayer(1).SetHit(cardValue, CardSuit::suit_I, true);
    }
    void HideShadowForNextCard(const Card& card) override { GetPlayer(1).Hand->HideShadowForNextCard(card); }
    void RebulidMainHand() override { GetPlayer(1).Hand->RebulidCards(true); }

    void GetDistribution() override { Calls.push_back("next deal"); }
    void DistributionDone() override { Calls.push_back("done"); }
    void GrabDistributedCards(CardSuit trumpSuit) override {
        Calls.push_back("grab");
        for (const auto& player : Views.Players) player->Hand->GrabDistributedCards(trumpSuit);
    }
    void GrabDistributedCards(int dealer, CardSuit trumpSuit) override {
        Calls.push_back("picker grabs");
        // Only the seat after the dealer picks up its cards here: with dealer 1 that is seat 2.
        GetPlayer(WrapSeat(dealer + 1)).Hand->GrabDistributedCards(trumpSuit);
    }
    void DistributionSplitDone(int, CardSuit) override { Calls.push_back("pick"); }
    void UpdateScoreNamesColor() override {}

    void AddStatusMessage(const std::string& message) override { Calls.push_back(message); }
    void ShowYourTurn() override { Calls.push_back("your turn"); }
    void ShowYourTurnIfNeeded() override { Calls.push_back("your turn if needed"); }
    void HideYourTurn() override {}
    void MinimizeChats() override {}
    void MinimizeChatsShownBefore(double) override {}
};

/// The seats and cards of a table, without the real controller.
class TableViewsTest : public testing::Test {
protected:
    // Members are initialised in this order: the game has to run before the host joins its node
    // tree, and views refers into the host.
    TestGame game;
    RecordingHost& host = App().Root().AddChild("Table").Add<RecordingHost>();
    TableViews& views = host.Views;

    TableViewsTest() {
        // Assigning through the reference fills host.Views, which Seat() reads, so this must come
        // before the loop over the seats.
        views = BuildTableViews(host.Owner());
        PoolManager::Initialize({CardPoolPart("decks/deck_standard")});
        for (const int seat : kSeats) {
            UserItem player;
            player.Username = fmt::format("P{}", seat);
            player.Online = true;
            Seat(seat).Init();
            Seat(seat).SetUserInfo(player, seat == 1, true);
        }
        game.Run(0.1);
    }

    PlayerView& Seat(int seat) { return host.GetPlayer(seat); }
    PlayerHand& Hand(int seat) { return *Seat(seat).Hand; }

    /// "10_H", or "15_T" for a Tavik card.
    static CardValue Named(std::string_view name, int status = 1, TavikOption option = TavikOption::Play,
                           CardSuit optionSuit = CardSuit::suit_I) {
        // The last character is the suit and the one before it a separator: "10_H" becomes
        // "rank_10 suit_H".
        const std::string code = fmt::format("rank_{} suit_{}", name.substr(0, name.size() - 2), name.back());
        for (CardValue& card : GameHelper::GetDeck(GameRules::Classic)) {
            // Only the start of the code is compared, so when several cards share a rank and suit,
            // the first in the deck is returned.
            if (!card.GetCode().starts_with(code)) continue;
            card.Status = status;
            card.SetOption(option, optionSuit);
            return card;
        }
        // An unknown name fails the test but does not stop it: the caller goes on with a default
        // card.
        ADD_FAILURE() << "no card " << name;
        return {};
    }

    static std::vector<std::string> Codes(const Cards& cards) {
        std::vector<std::string> codes;
        for (const auto& card : cards) codes.push_back(card->Value().GetCode());
        return codes;
    }

    /// Whether the double-sided body has its face to the viewer.
    static bool LiesFaceUp(const Card& card) { return card.Owner().ToWorld().forward.z < 0; }

    void Pointer(InputEvent::Kind kind, Vec2 position) {
        Screen::Current().Input.Raise({.Type = kind, .Position = position});
        // One frame is enough for the event's handlers and one update to have run before the
        // caller looks.
        game.Run(Application::kFrameSeconds);
    }
};

}  // namespace tavik
