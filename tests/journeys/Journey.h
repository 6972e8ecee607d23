#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "base/Log.h"
#include "drive/Driver.h"
#include "drive/Stage.h"

namespace tavik {

/// A journey through the whole game. It fails if the game asks for a term that does not exist; if it fails, the log and
/// what each player saw last are printed.
///
/// For pictures, TAVIK_SIZE (1024x768) and TAVIK_LANGUAGE (ka) change the screen and the language of every player.
class Journey : public testing::Test {
protected:
    /// The server makes no special offer, whose popup would open by itself, unless the journey asks for it.
    Journey();

    /// Starts a game on a data folder of its own. All players share the server and step together.
    Driver& NewPlayer(DriverOptions options = {});
    /// The same, taken through the terms, the guest sign-in and the welcome to the main menu.
    Driver& NewGuest(DriverOptions options = {});
    /// Taps each, giving the menu time to move.
    static void Go(Driver& player, std::initializer_list<const char*> names);
    /// Takes a newcomer from the main menu to the waiting room of a short rating game.
    static void AskForShortGame(Driver& player);
    /// The same, and on to the table.
    static void JoinShortGame(Driver& player);

    void TearDown() override;

    log::Capture Log;
    Stage World;

private:
    std::deque<Driver> _players;
};

}  // namespace tavik
