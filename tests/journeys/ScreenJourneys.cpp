/*
 * Drives a guest client through changes of window shape and checks that the layout follows, first
 * in the menu with a popup open, then at a table in play. Both tests resize the running client to
 * a long and a squarish window, wait briefly, and compare live sizes and positions with values
 * worked out from the layout constants. Each then carries on in the new shape, by saving the typed
 * name or by playing the game to its podium.
 */
#include <gmock/gmock.h>

#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/screen/CameraScaler.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Autoplay.h"
#include "engine/Node.h"
#include "engine/draw/Screen.h"
#include "journeys/Journey.h"
#include "table/TavikGame.h"
#include "table/card/Card.h"
#include "table/card/CardDrag.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

// Width over height is about 1.38 for the first and 2.67 for the second, which is past the widest
// shape the menu fills.
constexpr Vec2 kSquarish{1024, 740}, kLong{1390, 520};

class ScreenJourney : public Journey {
protected:
    static void Open(Driver& player, std::string_view control) {
        player.Tap(control);
        player.Wait(0.7);
    }

    /// The whole of every card of the player's row lies on the screen.
    static void ExpectHandOnScreen(Driver& player) {
        player.Use();
        const Rect screen = Screen::Current().WorldRect();
        for (const Ref<Card>& card : TavikGame::Instance()->Players.front()->Hand->GetCards()) {
            const Vec2 middle = card->Owner().Position().XY();
            EXPECT_TRUE(screen.Contains(middle)) << middle.x << ", " << middle.y;
        }
    }
};

TEST_F(ScreenJourney, AnotherShapeOfWindowLaysTheMenuOutAgainWithItsPopupAndTypedName) {
    Driver& player = NewGuest();
    Open(player, "OpenSettings");
    Open(player, "ChangeName");
    player.Tap("NameField");
    player.Key("Ctrl+A");
    player.Type("Tamar");
    const float menuWidth = player.Find("Menu").Size().x;

    player.Resize(kLong);
    player.Wait(0.2);
    EXPECT_NEAR(player.Find("Menu").Size().x, Screen::kMenuUnits.y * Screen::kWidest, 1)
        << "the widest shape, less bars";
    EXPECT_GT(player.Find("Menu").Size().x, menuWidth);
    player.Picture("screen-long-popup");

    player.Resize(kSquarish);
    player.Wait(0.2);
    // Now the width is what stays fixed and the height follows the window: 740 / 1024 makes it
    // about 0.72 of kMenuUnits.x.
    EXPECT_NEAR(player.Find("Menu").Size().y, Screen::kMenuUnits.x * kSquarish.y / kSquarish.x, 1);
    player.Picture("screen-squarish-popup");
    EXPECT_EQ(player.Text("NameField"), "Tamar");

    Open(player, "NameEditor/Save");
    EXPECT_EQ(World.Server().Person().Name, "Tamar");
}

TEST_F(ScreenJourney, TheTableInPlayFollowsTheWindowAndPlaysOn) {
    Driver& player = NewGuest();
    player.Use();
    UserPreferenceManager& preferences = Managers::Preferences();
    preferences.SetSingleplayerEnabled(true);
    preferences.SetSingleplayerShort(true);
    player.Use().LoadScene(scenes::kGamePlay);
    player.Until("Bid0", 60);
    player.Wait(0.6);

    std::vector<float> rowWidths;
    // The order matters twice: rowWidths[0] belongs to kLong and rowWidths[1] to kSquarish in the
    // comparison below, and the window is still squarish when the next picture is taken.
    for (const Vec2 size : {kLong, kSquarish}) {
        player.Resize(size);
        player.Wait(0.4);
        ExpectHandOnScreen(player);
        const PlayerHand& hand = *TavikGame::Instance()->Players.front()->Hand;
        EXPECT_NEAR(hand.CardsCenter->Position().y, CardDrag::kFloorHeight - CameraScaler::SafeHeight640() / 2, 1);
        EXPECT_EQ(hand.CardsContainer->Position(), hand.CardsCenter->Position());
        rowWidths.push_back(hand.CardsBlockWidth);
    }
    EXPECT_GT(rowWidths[0], rowWidths[1]) << "the row takes the width it has";
    player.Picture("screen-squarish-table");
    player.Resize(kLong);
    player.Wait(0.4);
    player.Picture("screen-long-table");

    Autoplay(player).PlayGame();
    player.Until("Podium/ToMenu");
}

}  // namespace
}  // namespace tavik
