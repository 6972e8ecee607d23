/*
 * Creates the players of a journey and takes them along the common first steps, up to the table of
 * a short rating game. NewGuest builds on NewPlayer, and JoinShortGame on AskForShortGame.
 */
#include "journeys/Journey.h"

#include <cstdlib>

#include "app/CommandLine.h"
#include "core/scenes/TScenesManager.h"
#include "devserver/DevServer.h"

namespace tavik {

Journey::Journey() {
    World.Server().State().Options.SpecialOffers = false;
}

Driver& Journey::NewPlayer(DriverOptions options) {
    // A size that cannot be parsed leaves the one in the options.
    if (const char* size = std::getenv("TAVIK_SIZE")) options.Size = ParseScreenSize(size).value_or(options.Size);
    if (const char* language = std::getenv("TAVIK_LANGUAGE")) options.SystemLanguage = options.Language = language;
    // Players made with equal options still differ: the first keeps seed s, the second gets s + 1.
    options.Seed += _players.size();
    // A deque keeps its elements in place when it grows at the end, so references handed out
    // earlier stay valid.
    return _players.emplace_back(World, std::move(options));
}

Driver& Journey::NewGuest(DriverOptions options) {
    Driver& player = NewPlayer(std::move(options));
    for (const char* button : {"LicenseTermsVersion/Accept", "PlayAsGuest", "GuestIOSAuth/Close"}) {
        player.Until(button);
        player.Tap(button);
    }
    player.UntilGone("GuestIOSAuth/Card");
    return player;
}

void Journey::AskForShortGame(Driver& player) {
    // Skip exists only while the tutorial is still offered, so a player who has turned the offer
    // off cannot take this path.
    for (const char* step : {"Home/Play", "RatingTab", "ShortGame/Play", "TutorialNewbie/Skip"}) {
        player.Tap(step);
        player.Wait(0.5);
    }
}

void Journey::Go(Driver& player, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        player.Tap(name);
        player.Wait(0.5);
    }
}

void Journey::JoinShortGame(Driver& player) {
    AskForShortGame(player);
    player.UntilScene(scenes::kGamePlay, 60);
}

void Journey::TearDown() {
    EXPECT_FALSE(Log.Contains("There is no term")) << "the log names it";
    EXPECT_FALSE(Log.Contains("A label is cut off")) << "the log names it";
    // Comes after the checks of the log, so that their failures print it too.
    if (!HasFailure()) return;
    fmt::print("The log:\n{}\n", Log.Text());
    for (Driver& player : _players) {
        if (player.IsRunning()) fmt::print("A player's screen:\n{}\n", player.Tree());
    }
}

}  // namespace tavik
