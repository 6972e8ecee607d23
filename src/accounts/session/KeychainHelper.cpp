#include "accounts/session/KeychainHelper.h"

#include "base/StringExtended.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/storage/SecureStore.h"

namespace tavik {
namespace {

constexpr std::string_view kKeyPrefix = "profile_";
constexpr int kKeyRandomLength = 8;
/// Begins the names of the guest entries in the secure store, which also holds the session and other secrets.
constexpr std::string_view kSection = "guests/";

bool IsProfileKey(std::string_view key) {
    return ToLower(key).starts_with(kKeyPrefix);
}

/// The guest profiles' own part of the secure store, so that emptying it leaves the other secrets alone.
class GuestKeychain {
public:
    GuestKeychain() : _store(App().Get<SecureStore>()) { TakeEarlierEntries(); }

    /// Oldest first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& name : _store.Names()) {
            if (name.starts_with(kSection)) names.push_back(name.substr(kSection.size()));
        }
        return names;
    }
    std::string Get(std::string_view key) const { return _store.Get(InSection(key)).value_or(""); }
    void Set(std::string_view key, std::string value) { _store.Set(InSection(key), std::move(value)); }
    void Remove(std::string_view key) { _store.Remove(InSection(key)); }

private:
    static std::string InSection(std::string_view key) { return std::string(kSection) + std::string(key); }

    /// Earlier builds kept the guest profiles among the other secrets; they move in, in their order.
    void TakeEarlierEntries() {
        for (const std::string& name : _store.Names()) {
            if (!IsProfileKey(name)) continue;
            if (!_store.Get(InSection(name))) Set(name, _store.Get(name).value_or(""));
            _store.Remove(name);
        }
    }

    SecureStore& _store;
};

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
    GuestKeychain().Set(key, profile.Serialize());
}

void KeychainHelper::AddCurrentProfile(const KeychainProfile& profile) {
    // An empty entry would only take the place of the profile that was used last.
    if (!profile.IsValid()) return log::Warning("iOS Keychain. A profile without a guest id or a user id is not kept");
    const std::string key = std::string(kKeyPrefix) + StringExtended::RandomString(kKeyRandomLength);
    AddProfile(key, profile);
    Managers::Preferences().SetCurrentProfileKey(key);
}

std::optional<KeychainProfile> KeychainHelper::GetProfile(std::string_view key) {
    const std::string stored = GuestKeychain().Get(key);
    if (stored.empty()) return std::nullopt;
    KeychainProfile profile = KeychainProfile::Parse(stored);
    profile.Key = key;
    return profile;
}

std::vector<KeychainProfile> KeychainHelper::GetAllProfiles(std::string_view firstKey) {
    std::vector<std::string> keys = GuestKeychain().Names();
    std::erase_if(keys, [](const std::string& key) { return !IsProfileKey(key); });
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
    GuestKeychain keychain;
    for (const std::string& key : keychain.Names()) keychain.Remove(key);
}

}  // namespace tavik
