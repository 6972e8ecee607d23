/*
 * Loads each scene in turn in one game and checks that its popup controller knows the kinds of
 * popup that the table lists for it. Code that opens a new kind in a scene needs a new entry here,
 * or its absence there goes unnoticed.
 */
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/Popup.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "support/TestGame.h"

namespace tavik {
namespace {

using enum PopupType;

// A scene and the kinds it must at least have; further kinds in the scene do not fail the test.
struct ScenePopups {
    std::string_view scene;
    std::vector<PopupType> opened;
};

/// What the screens and services of each scene open there. A kind that the scene lacks would be dropped in silence.
const ScenePopups kScenes[] = {
    {scenes::kStart, {LicenseTermsVersion, TransferSuccess, UpdateClient}},
    {scenes::kAuthorization, {LegacyAuth, TransferSuccess, RecoverProfile, AuthError10, UpdateClient}},
    {scenes::kMainMenu,
     {UserProfile,
      GameRules,
      GameTypes,
      LeaguesDescriptions,
      Shop,
      Boosters,
      NoChips,
      NoProfile,
      Settings,
      NoConnection,
      NoSession,
      TutorialNewbie,
      UpdateClient,
      ToManyGames,
      GuestIOSAuth,
      ChangeCurrency,
      ServerMaintenance,
      RateUs,
      BoostersBlock,
      NewRoomPass,
      AdsRewardObtained,
      PurchaseSuccess,
      PaymentError1,
      PaymentError2,
      PaymentError3,
      SpecialOfferStarterPack,
      UserVirtualGift,
      PickUserVirtualGift,
      GiftsSettings,
      RoomJoinError,
      PurchaseSuccessPremium,
      DeleteProfile,
      ProfileDeleted}},
    {scenes::kGamePlay,
     {UserProfile, GameRules, SaveScoreListSuccess, NoChips, ServerMaintenance, Tutorial, UserVirtualGift,
      PickUserVirtualGift, GiftsSettings}},
};

TEST(ScenePopups, EverySceneHoldsThePopupsThatItsScreensOpen) {
    TestGame game;
    for (const auto& [scene, opened] : kScenes) {
        Managers::Scenes().LoadScene(scene);
        // The new scene is looked at only after a frame has had time to run.
        game.Run(0.02);
        // Stops the test here if the scene did not change, as the checks below would otherwise
        // question the popups of the scene before.
        ASSERT_EQ(App().SceneName(), scene);
        // Built already, or when first shown.
        for (const PopupType type : opened) EXPECT_TRUE(Popups().Has(type)) << scene << ' ' << PopupName(type);
    }
}

}  // namespace
}  // namespace tavik
