/*
 * Decides whether to offer the tutorial, and turns the error of a refused game into a popup.
 */
#include "lobby/Gate.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/popups/PopupController.h"
#include "net/HttpResponseResult.h"

namespace tavik {
namespace {

struct Refusal {
    int Code;
    PopupType Popup;
};

// An error that is not listed here opens nothing, even if the caller names its code.
constexpr Refusal kRefusals[] = {
    {error_code::kNoChipsForGame, PopupType::NoChips},
    {error_code::kNoProfile, PopupType::NoProfile},
    {error_code::kTooManyGames, PopupType::ToManyGames},
    {error_code::kMaintenance, PopupType::ServerMaintenance},
};

}  // namespace

bool IsNewcomer() {
    const UserPreferenceManager& preferences = Managers::Preferences();
    const UserRating profile = preferences.UserRating();
    // A nonzero figure for a single place is enough to count as having played.
    const bool hasPlayed = profile.Place1 != 0 || profile.Place2 != 0 || profile.Place3 != 0 || profile.Place4 != 0;
    return !hasPlayed && !preferences.DontShowTutorialMessage();
}

void ShowRefusal(const HttpResponseResult& result, std::initializer_list<int> codes) {
    const Refusal* refusal = FindBy(kRefusals, &Refusal::Code, result.Error.Code);
    // The caller's codes narrow the table, so each screen chooses which refusals it answers with a
    // popup.
    if (refusal && Includes(codes, refusal->Code)) Popups().ShowPopup(refusal->Popup);
}

}  // namespace tavik
