#include "accounts/session/KeychainHelper.h"

#include "base/StringExtended.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

constexpr std::string_view kKeyPrefix = "profile_";
constexpr int kKeyRandomLength = 8;

SecureStore& Keychain() {
    return App().Get<SecureStore>();
}

}  // namespace

KeychainProfile KeychainProfile::Parse(std::string_view stored) {
    const Json node = Json::Parse(stored);
    return {node["ios_sub"].Text(), node["user_id"].Text(), node["user_name"].Text(), node["avatar_thumb"].Text()};
}

std::string KeychainProfile::Serialize() const {
    if (!IsValid()) return {};
    return Json::Object(
               {{"ios_sub", IOSSub}, {"user_id", UserId}, {"user_name", UserName}, {"avatar_thumb", AvatarThumb}})
        .ToString();
}

void KeychainHelper::AddProfile(std::string_view key, const KeychainProfile& profile) {
    Keychain().Set(key, profile.Serialize());
}

void KeychainHelper::AddCurrentProfile(const KeychainProfile& profile) {
    const std::string key = std::string(kKeyPrefix) + StringExtended::RandomString(kKeyRandomLength);
    AddProfile(key, profile);
    Managers::Preferences().SetCurrentProfileKey(key);
}

std::optional<KeychainProfile> KeychainHelper::GetProfile(std::string_view key) {
    const std::string stored = Keychain().Get(key).value_or("");
    if (stored.empty()) return std::nullopt;
    KeychainProfile profile = KeychainProfile::Parse(stored);
    profile.Key = key;
    return profile;
}

std::vector<KeychainProfile> KeychainHelper::GetAllProfiles(std::string_view firstKey) {
    std::vector<std::string> keys = Keychain().Names();
    std::erase_if(keys, [](const std::string& key) { return !ToLower(key).starts_with(kKeyPrefix); });
    if (const auto first = std::ranges::find(keys, firstKey); first != keys.end()) std::iter_swap(keys.begin(), first);

    std::vector<KeychainProfile> profiles;
    for (const std::string& key : keys) {
        if (auto profile = GetProfile(key); profile && profile->IsValid()) profiles.push_back(std::move(*profile));
    }
    return profiles;
}

std::queue<KeychainProfile> KeychainHelper::GetAllProfilesQueue(std::string_view firstKey) {
    const std::vector<KeychainProfile> profiles = GetAllProfiles(firstKey);
    return std::queue(std::deque(profiles.begin(), profiles.end()));
}

void KeychainHelper::DelAllKeys() {
    for (const std::string& key : Keychain().Names()) Keychain().Remove(key);
}

}  // namespace tavik
