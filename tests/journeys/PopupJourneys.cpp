/*
 * Opens popups that ordinary play rarely reaches and takes a picture of each, so that text too
 * large for its card can be seen. Popups are shown directly through the shared controller instead
 * of being provoked by play, and each is hidden before the next one opens.
 */
#include "accounts/signin/legacy/EnterUsernamePopup.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "journeys/Journey.h"

namespace tavik {
namespace {

using enum PopupType;

/// The popups that need no record, and that other journeys pass by or never meet.
constexpr PopupType kPlainPopups[] = {
    NoCurrency,           LoginError01,  LoginError02,  LoginError03,      EatGameSuccess, EatGameDescription,
    SaveScoreListSuccess, NoCoins,       NoChips,       NoProfile,         UpdateGame,     PasswordReset,
    PasswordResetError01, NoConnection,  NoSession,     ServerUnavailable, ToManyGames,    ServerMaintenance,
    BoostersBlock,        PaymentError1, PaymentError2, PaymentError3,     AuthError10,    RateUs,
    ProfileDeleted};

class PopupJourney : public Journey {
protected:
    // The name of the popup type serves both as the root of the node path and as the name of the
    // picture. Until fails the journey if the card does not appear.
    static void Look(Driver& player, PopupType type) {
        const std::string_view name = PopupName(type);
        Popups().ShowPopup(type);
        player.Until(fmt::format("{}/Card", name), 2);
        player.Picture(fmt::format("popup-{}", name));
        Popups().HideImmediatelyPopup(type);
    }
};

TEST_F(PopupJourney, EveryMessageOpensInTheMenuAndFitsItsCard) {
    Driver& player = NewGuest();
    for (const PopupType type : kPlainPopups) Look(player, type);
}

TEST_F(PopupJourney, TheRareScreensOfTheSignInFit) {
    // Unlike a new guest, a new player still has the licence terms and the sign-in ahead.
    Driver& player = NewPlayer();
    player.Until("LicenseTermsVersion/Accept");
    player.Tap("LicenseTermsVersion/Accept");
    player.Until("PlayAsGuest");
    Popups().ShowPopup(LegacyAuth);
    Go(player, {"LegacyAuth/Forgot"});
    player.Picture("signin-reset");
    Popups().HideImmediatelyPopup(LegacyAuth);
    // The hidden popup can still be fetched from the controller, and its parent becomes the parent
    // of the popup built here. EnterUsername has to be built before Look shows it by type.
    BuildEnterUsernamePopup(*Popups().GetPopup(LegacyAuth)->Owner().Parent());
    Look(player, EnterUsername);

    player.Use().LoadScene(scenes::kServerUnavailable);
    player.Until("ServerUnavailable/Quit");
    player.Picture("start-server-unavailable");
}

}  // namespace
}  // namespace tavik
