/*
 * Gives the stored records and values their names. Renaming one leaves what a device has already
 * stored under the old name unread.
 */
#pragma once

#include <string_view>

/// The names in the two stores that more than one place of the preference service uses.
namespace tavik::preference_keys {

// Its text must be a JSON object; anything else is set aside when the preferences load.
inline constexpr std::string_view kRecord = "preferences_v3";
// Load takes the old e-mail sign-in from this record before it clears the store.
inline constexpr std::string_view kEarlierRecord = "preferences";
inline constexpr std::string_view kUserRating = "user rating";
inline constexpr std::string_view kDlcList = "dlc list";
inline constexpr std::string_view kProducts = "server product list";
inline constexpr std::string_view kSkins = "user skins";
inline constexpr std::string_view kSkus = "skus_list";
inline constexpr std::string_view kPhrases = "last_phrases_list";
inline constexpr std::string_view kSmiles = "last_smiles_list";
inline constexpr std::string_view kGifts = "last_gifts_list";
inline constexpr std::string_view kAuthPlatform = "current auth platform";
inline constexpr std::string_view kProfileKey = "ios keychain key";
inline constexpr std::string_view kHasAvatar = "has user avatar";
inline constexpr std::string_view kSave = "singleplayer save";
inline constexpr std::string_view kTokenUpdate = "last token update";

// In the secure store.
inline constexpr std::string_view kSession = "session";
// Deleting the preferences removes this entry and the session by name, since clearing the ordinary
// store does not reach them.
inline constexpr std::string_view kLegacyPassword = "legacy password";

}  // namespace tavik::preference_keys
