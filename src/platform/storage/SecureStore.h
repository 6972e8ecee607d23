#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/KeyValueStore.h"

namespace tavik {

/// The device's keychain: secrets by name, apart from the preferences. Every change is stored at once.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual void Set(std::string_view name, std::string secret) = 0;
    virtual void Remove(std::string_view name) = 0;
    /// Oldest first.
    virtual std::vector<std::string> Names() const = 0;
};

/// Secrets in a file of the data folder that only the user can read.
class FileSecureStore final : public SecureStore {
public:
    explicit FileSecureStore(const std::filesystem::path& dataFolder) : _entries(dataFolder / "secrets.json") {}

    std::optional<std::string> Get(std::string_view name) const override { return _entries.Text(name); }
    void Set(std::string_view name, std::string secret) override;
    void Remove(std::string_view name) override;
    std::vector<std::string> Names() const override { return _entries.Keys(); }

private:
    KeyValueStore _entries;
};

/// The desktop's keyring, with entries of its own for each data folder; the file where no keyring answers.
std::unique_ptr<SecureStore> OpenSecureStore(const std::filesystem::path& dataFolder);
/// Loads the keyring's library ahead of `OpenSecureStore`, from any thread; a second call costs nothing.
void LoadKeyringLibrary();

}  // namespace tavik
