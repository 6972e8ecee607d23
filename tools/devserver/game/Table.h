#pragma once

#include <optional>

#include "devserver/Agenda.h"
#include "devserver/accounts/Account.h"
#include "devserver/channels/Channel.h"
#include "devserver/game/Settlement.h"
#include "rules/local/SinglePlayerGame.h"

namespace tavik::devserver {

/// One online game. It paces the rules' game for the clients' animations, lets only legal moves through, and has a bot
/// play for whoever is made up, has left or has let the move time run out.
class Table : public Channel {
public:
    /// The players have staked their bets already.
    Table(World& world, Terms terms, const Seating& seating);

    /// The running rating game that the player sits in, or null.
    static Table* RatingGameOf(World& world, const Account& player);

    bool IsActive() const override { return !_settlement; }
    Wire Listing() const override;
    void Receive(Connection& from, std::string_view event, const Json& payload) override;

    /// Ends the game at once, as if the deals had gone as listed: [{"order": [four bids], "won": [four counts]}, ...].
    /// False, with nothing changed, unless that is a whole game.
    bool FinishWith(const Json& deals);

private:
    /// What the table is waiting for.
    enum class Wait { Nobody, Arrivals, DealRequests, Trump, Bid, Card };

    // Table.cpp: the channel.
    void OnJoined(Account& player) override;
    void OnDisconnected(Account& player) override;
    Wire SeatRecord(const Account& player) const override;
    void HandToBot(int seat);
    void HandBack(int seat, std::string_view type);
    void Chat(Account& sender, const Json& payload);
    void Give(Connection& from, const Json& payload);
    void ChangeSetting(bool& setting, const Json& payload);

    Account& PlayerAt(int seat) const { return *_seats[seat - 1]; }
    bool IsBot(int seat) const { return PlayerAt(seat).MadeUp || _away[seat]; }
    int ExtraSecondsOf(int seat) const;
    Wire Command(std::string_view type) const;
    /// With the players and the score sheet.
    Wire GameCommand(std::string_view type, int seat) const;
    Wire DealCommand(std::string_view type, int seat) const;
    Wire TurnCommand(std::string_view type, int seat) const;
    Wire FinalCommand(std::string_view type, int seat) const;
    void AddTurn(Wire& command, int seat) const;

    // TableFlow.cpp: the course of the game.
    /// Goes on with `next` once every person who plays has been heard from, or else after `seconds`.
    void AwaitEveryone(Wait wait, double seconds, void (Table::*next)());
    void Hear(Wait wait, int seat);
    void Pause(double seconds, void (Table::*next)());
    void PrepareDraw();
    void DrawLeader();
    void AnnounceDeal();
    void Deal();
    void AskForTrump();
    void NextTurn();
    void OpenTurn(Wait wait, int seat);
    void WindMoveClock();
    /// False, with nothing changed, for a move that is illegal or out of turn.
    bool Move(int seat, std::string_view event, const Json& payload);
    std::optional<CardValue> LegalCard(const Json& payload) const;
    void MoveAsBot();
    void PickTrump(CardSuit suit);
    void Bid(int tricks);
    void Play(const CardValue& card);
    void EndDeal();
    void Finish();

    SinglePlayerGame _game;
    std::vector<ScoreLine> _rows;
    std::optional<Settlement> _settlement;
    /// People for whom a bot is playing.
    PerSeat<bool> _away;

    Alarm _alarm;
    Wait _wait = Wait::Nobody;
    void (Table::*_next)() = nullptr;
    PerSeat<bool> _heard;
    /// The seat to move, or 0.
    int _turn = 0;
    DateTime _deadline;

    static constexpr int kMoveSeconds = 20;
    static constexpr int kMilliseconds = 1000;
};

}  // namespace tavik::devserver
