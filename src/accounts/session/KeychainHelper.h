#pragma once

#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

/// A guest account as the device remembers it. Its guest id is all it takes to sign in, so it is never logged.
struct KeychainProfile {
    std::string IOSSub;
    std::string UserId;
    std::string UserName;
    std::string AvatarThumb;
    /// Its name in the keychain.
    std::string Key;

    static KeychainProfile Parse(std::string_view stored);

    bool IsValid() const { return !IOSSub.empty() && !UserId.empty(); }
    /// Empty for an invalid profile.
    std::string Serialize() const;
};

/// The guest accounts in the keychain, where they outlive a wipe of the preferences. They have a part of it to
/// themselves, apart from the session and the other secrets.
namespace KeychainHelper {

void AddProfile(std::string_view key, const KeychainProfile& profile);
/// Stores the profile under a new key, as the one that was used last. An invalid one is not stored.
void AddCurrentProfile(const KeychainProfile& profile);
std::optional<KeychainProfile> GetProfile(std::string_view key);
/// The valid ones, that of `firstKey` first.
std::vector<KeychainProfile> GetAllProfiles(std::string_view firstKey = {});
std::queue<KeychainProfile> GetAllProfilesQueue(std::string_view firstKey = {});
/// Empties the guests' part of the keychain.
void DelAllKeys();

}  // namespace KeychainHelper

}  // namespace tavik
