/*
 * Signs a guest in with the profiles remembered in the keychain, one request at a time. Check
 * fills the queue and starts the first attempt; each refusal leads back to CheckNextProfile, and
 * an empty queue ends in a new account. The form's own button skips the queue and goes straight to
 * SignUp. The cover follows what AuthManager returns when a request is started.
 */
#include "accounts/signin/guest/HandleGuestIOS.h"

#include "accounts/Nickname.h"
#include "accounts/countries/Flags.h"
#include "accounts/session/AuthManager.h"
#include "core/Managers.h"
#include "core/device/AnalyticsManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/draw/Label.h"
#include "net/HttpResponseResult.h"

namespace tavik {

void HandleGuestIOS::Check() {
    if (DeleteAllKeys) DelAllKeys();
    Managers::Analytics().SendAuthTry(NameOf(AuthType::ios_sub));
    ShowStep("1");
    _profiles = KeychainHelper::GetAllProfilesQueue(Managers::Preferences().CurrentProfileKey());
    log::Info("iOS Keychain. Load. profiles count: {}", _profiles.size());

    AuthManager& auth = Managers::Auth();
    // Drops the listener of an earlier press, so one failure does not advance the queue twice.
    auth.Unsubscribe(*this);
    CheckNextProfile();
    // The cover is up only if the attempt above was started, and without a request there is no
    // failure to wait for.
    if (Block->IsActive()) auth.FailedAuthorization.Subscribe(*this, &HandleGuestIOS::OnFailedAuthorization);
}

void HandleGuestIOS::CheckNextProfile() {
    ShowStep(fmt::format("2 {}", _profiles.size()));
    log::Info("iOS Keychain. CheckNextProfile");
    if (_profiles.empty()) return AuthNew2();

    // The queue holds only valid profiles.
    log::Info("iOS Keychain. CheckCurrentProfile. IsValid: True");
    Block->SetActive(Managers::Auth().SignIn({.AuthType = AuthType::ios_sub, .IOSSub = _profiles.front().IOSSub}));
    // Removed once tried. With two profiles, two refusals empty the queue and the next call makes
    // a new account.
    _profiles.pop();
}

void HandleGuestIOS::OnFailedAuthorization(const HttpResponseResult& result) {
    const bool refused = result.IsInvalidLoginAccreditation();
    ShowStep(refused ? "5 True" : "5 False");
    log::Info("iOS Keychain. OnFailedAuthorization");
    // Moves on only when the server does not accept the credentials. A ban or another failure
    // stops here, so a lost connection does not leave the player with a new account.
    if (refused && !IsBanned(result)) return CheckNextProfile();

    if (refused) log::Info("Player has BAN!");
    Managers::Auth().Unsubscribe(*this);
    Block->SetActive(false);
}

void HandleGuestIOS::AuthNew() {
    ShowStep("3");
    if (const std::string name = ChosenName(); !IsBlank(name)) SignUp(name, _avatar);
}

void HandleGuestIOS::AuthNew2() {
    ShowStep("4");
    log::Info("iOS Keychain. AuthNew2");
    SignUp(GuestName(), std::nullopt);
}

void HandleGuestIOS::SignUp(std::string name, std::optional<Bytes> avatar) {
    AuthManager& auth = Managers::Auth();
    // Ends the listening of an earlier profile check, which would otherwise take a failure of the
    // form's sign-up for a refused profile.
    auth.Unsubscribe(*this);
    Block->SetActive(auth.SignUp({.AuthType = AuthType::ios_sub,
                                  .UserName = std::move(name),
                                  .Country = kDefaultCountry,
                                  .Avatar = std::move(avatar)}));
}

void HandleGuestIOS::ShowStep(std::string_view step) const {
    if (DebugLabel) DebugLabel->SetText(fmt::format("GuestIOS. {}", step));
}

}  // namespace tavik
