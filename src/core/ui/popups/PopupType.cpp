/*
 * Turns a popup's kind into its name through a table indexed by the enum's value. The enum skips
 * 13, so the table keeps an entry at that index that belongs to no member; without it, `Shop`,
 * which is 14, and the names after it would be off by one. The static check on the last member
 * catches an entry missed or added before it, but not two names that have changed places.
 */
#include "core/ui/popups/PopupType.h"

#include "base/EnumNames.h"

namespace tavik {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "None", "UserProfile", "CurrencyCoins", "NoCurrency", "LeaguesDescriptions", "GameRules", "GameTypes",
    "LoginError01", "LoginError02", "LoginError03", "EatGameSuccess", "EatGameDescription", "SaveScoreListSuccess",
    "", "Shop", "Boosters", "NoCoins", "NoChips", "NoProfile", "JoinRoom", "Settings", "UpdateGame",
    "PasswordReset", "PasswordResetError01", "NoConnection", "NoSession", "Tutorial", "TutorialNewbie",
    "ServerUnavailable", "UpdateClient", "EnterUsername", "RestoreProfile", "ToManyGames", "LegacyAuth",
    "GuestIOSAuth", "ChangeCurrency", "TransferSuccess", "ServerMaintenance", "RateUs", "BoostersBlock",
    "NewRoomPass", "EnterRoomPass", "AdsRewardObtained", "PurchaseSuccess", "PaymentError1", "PaymentError2",
    "PaymentError3", "AuthError10", "SpecialOfferStarterPack", "LicenseTermsVersion", "ChatPhrases", "ChatSmiles",
    "ChatGifts", "UserVirtualGift", "PickUserVirtualGift", "GiftsSettings", "RoomJoinError",
    "PurchaseSuccessPremium", "DeleteProfile", "RecoverProfile", "ProfileDeleted",
};
// clang-format on
static_assert(NameIn(kNames, PopupType::ProfileDeleted) == "ProfileDeleted");

}  // namespace

std::string_view PopupName(PopupType type) {
    return NameIn(kNames, type);
}

}  // namespace tavik
