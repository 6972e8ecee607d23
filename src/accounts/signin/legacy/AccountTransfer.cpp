/*
 * Fills the popup shown after an account transfer and, later, the one that adds up the old coins
 * and chips. The two are tied by a copy of the arguments: TransferSuccessLogic::Show leaves it in
 * the preferences, and ChangeCurrencyLogic::Start takes it out in the main menu. Meanwhile the
 * result of linking a platform arrives through AuthManager, and a success leads to the menu just
 * as the button does.
 */
#include "accounts/signin/legacy/AccountTransfer.h"

#include "accounts/session/AuthManager.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/popups/PopupController.h"
#include "engine/widgets/Localize.h"
#include "net/HttpResponseResult.h"

namespace tavik {
namespace {

/// "0" and "null" stand for no picture.
constexpr std::size_t kLongestNonAddress = 4;

}  // namespace

void TransferSuccessLogic::Show(PopupInfo info) {
    const auto* args = info.As<ChangeCurrencyArgs>();
    if (!args) return;
    const TSession& session = args->Session;
    const std::string league(NameOf(TLeague{session.League}));
    UsernameLabel->SetText(session.Username);
    RatingLabel->SetText(std::to_string(session.Rating));
    Say(*LeagueLabel, "Common/Leagues/" + league);
    LeagueImg->SetSprite(Sprite::Art("leagues/league frame " + league));
    Managers::Preferences().ChangeCurrencyArgs = std::make_shared<ChangeCurrencyArgs>(*args);

    AndroidButtons->SetActive(true);
    if (IOSButtons) IOSButtons->SetActive(false);
    Managers::Auth().AppendResult.Subscribe(*this, &TransferSuccessLogic::OnAppend);

    if (session.AvatarThumb.empty()) log::Info("TransferSuccessLogic IsNullOrEmpty session.AvatarThumb");
    // The length test drops "0" and "null" as well as an empty text, so the shortest address that
    // is loaded has five characters.
    if (session.AvatarThumb.size() > kLongestNonAddress) ImagesLoader::Instance()->LoadImg(session.AvatarThumb, Avatar);
}

void TransferSuccessLogic::Hide() {
    Managers::Auth().Unsubscribe(*this);
}

void TransferSuccessLogic::OnClickClose() {
    Managers::Scenes().LoadScene(scenes::kMainMenu);
}

void TransferSuccessLogic::OnAppend(const HttpResponseResult& result) {
    if (UIBlock) UIBlock->SetActive(false);
    // A failed link leaves the popup open, so another platform can be tried.
    result.Success ? OnClickClose() : ui::Toast("SignIn/LinkFailed");
}

void ChangeCurrencyLogic::Start() {
    // The exchange leaves null behind, so a later Start finds nothing and the popup is not shown
    // twice.
    if (const auto args = std::exchange(Managers::Preferences().ChangeCurrencyArgs, nullptr)) {
        Popups().ShowPopup(PopupType::ChangeCurrency, *args);
    }
}

void ChangeCurrencyLogic::Show(PopupInfo info) {
    const auto* args = info.As<ChangeCurrencyArgs>();
    if (!args) return;
    const std::int64_t coins = args->Session.LegacyCoins, chips = args->Session.LegacyChips;
    CoinsLegacy->SetText(std::to_string(coins));
    ChipsLegacy->SetText(std::to_string(chips));
    // Coins count one for one: 300 coins and 200 chips show a total of 500.
    ChipsTotal->SetText(std::to_string(coins + chips));
}

void ChangeCurrencyLogic::ClickOk() {
    Popups().HidePopup(PopupType::ChangeCurrency);
}

}  // namespace tavik
