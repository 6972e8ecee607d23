/*
 * Opens the desktop's keyring through libsecret and falls back to a file when the library or the
 * search fails. OpenSecureStore must run Open on a KeyringSecureStore before handing it out, since
 * that fills the entries from which Get and Names answer. Set and Remove change those entries
 * first and then the keyring. A secret the keyring refuses goes to the FileSecureStore inside, and
 * the next Open offers it again.
 */
#include "platform/storage/SecureStore.h"

#include <libsecret/secret.h>

#include <memory>

#include "base/Algorithms.h"
#include "base/Log.h"
#include "platform/Library.h"

namespace tavik {
namespace {

constexpr const char* kFolderAttribute = "data-folder";
constexpr const char* kNameAttribute = "name";

// Entries are found by this schema's name and these attributes, so changing either would leave the
// secrets already stored out of reach.
const SecretSchema kSchema{
    "com.kestrelway.Tavik",
    SECRET_SCHEMA_NONE,
    {{kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// What the store takes from libsecret, which is opened when first needed rather than bound before the game starts.
struct SecretLibrary {
    static constexpr const char* kFile = "libsecret-1.so.0";
    TAVIK_LIBRARY_FUNCTION(Search, secret_password_search_sync);
    TAVIK_LIBRARY_FUNCTION(Store, secret_password_store_sync);
    TAVIK_LIBRARY_FUNCTION(Clear, secret_password_clear_sync);
    TAVIK_LIBRARY_FUNCTION(Attributes, secret_retrievable_get_attributes);
    TAVIK_LIBRARY_FUNCTION(Created, secret_retrievable_get_created);
    TAVIK_LIBRARY_FUNCTION(Retrieve, secret_retrievable_retrieve_secret_sync);
    TAVIK_LIBRARY_FUNCTION(Text, secret_value_get_text);
    TAVIK_LIBRARY_FUNCTION(Unref, secret_value_unref);

    // A function declared above has to be named here too, for this is where they are looked up.
    bool Find(const Library& library) {
        return library.FindAll(Search, Store, Clear, Attributes, Created, Retrieve, Text, Unref);
    }
};

/// Keyring entries are read once, so that only a change waits for the keyring. What the keyring did not take, in this
/// run or an earlier one, is in the file, and moves over as soon as it can.
class KeyringSecureStore final : public SecureStore {
public:
    KeyringSecureStore(const SecretLibrary& secret, const std::filesystem::path& dataFolder)
        : _secret(secret), _folder(dataFolder), _file(dataFolder) {}

    /// The keyring's complaint, if it has one.
    std::optional<std::string> Open() {
        // ALL asks for every match instead of one, UNLOCK lets a locked keyring be opened, and
        // LOAD_SECRETS fetches the secrets along with the search.
        constexpr auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        g_autoptr(GError) error = nullptr;
        GList* items = _secret.Search(&kSchema, flags, nullptr, &error, kFolderAttribute, _folder.c_str(), nullptr);
        // The message is copied into the result before the error that owns it is freed.
        if (error) return error->message;

        for (GList* item = items; item; item = item->next) Take(static_cast<SecretRetrievable*>(item->data));
        g_list_free_full(items, g_object_unref);
        // Sorting comes before the file's entries are added: those carry a Created of 0 and would
        // otherwise move to the front as the oldest.
        std::ranges::stable_sort(_entries, {}, &Entry::Created);
        // A name in both places takes the file's secret, which is the newer one, as Set clears the
        // file whenever the keyring accepts. Names returns a copy, so Set may remove from the file
        // during the loop.
        for (const std::string& name : _file.Names()) Set(name, *_file.Get(name));
        return std::nullopt;
    }

    std::optional<std::string> Get(std::string_view name) const override {
        const Entry* entry = FindBy(_entries, &Entry::Name, name);
        return entry ? std::optional(entry->Secret) : std::nullopt;
    }

    void Set(std::string_view name, std::string secret) override {
        Entry* entry = FindBy(_entries, &Entry::Name, name);
        // A new name goes to the end, which keeps the entries oldest first; a known one keeps its
        // place.
        if (!entry) entry = &_entries.emplace_back(Entry{std::string(name)});
        entry->Secret = std::move(secret);

        const std::string label = "Tavik " + entry->Name;
        g_autoptr(GError) error = nullptr;
        if (_secret.Store(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), entry->Secret.c_str(), nullptr, &error,
                          kFolderAttribute, _folder.c_str(), kNameAttribute, entry->Name.c_str(), nullptr)) {
            // A copy left in the file would overwrite the keyring's secret at the next Open. It is
            // removed only after the keyring has accepted, so an interruption leaves two copies
            // rather than none.
            _file.Remove(name);
        } else {
            log::Warning("The keyring refused an entry, so it is kept in a file that only this user can read");
            _file.Set(name, entry->Secret);
        }
    }

    void Remove(std::string_view name) override {
        // Clear needs a text that ends in a zero, which a string_view does not promise.
        const std::string key(name);
        if (std::erase_if(_entries, [&key](const Entry& entry) { return entry.Name == key; }) == 0) return;
        // If the file kept its copy, the next Open would bring the removed secret back.
        _file.Remove(key);
        g_autoptr(GError) error = nullptr;
        _secret.Clear(&kSchema, nullptr, &error, kFolderAttribute, _folder.c_str(), kNameAttribute, key.c_str(),
                      nullptr);
        // The result of Clear is also false when nothing matched, so only the error tells of a
        // failure.
        if (error) log::Error("The keyring could not remove an entry: {}", error->message);
    }

    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const Entry& entry : _entries) names.push_back(entry.Name);
        return names;
    }

private:
    struct Entry {
        std::string Name;
        std::string Secret;
        std::uint64_t Created = 0;
    };

    // Items without a name or without a readable text are skipped. The name points into the
    // attribute table and the secret into the value, so both must live until the entry has copied
    // them.
    void Take(SecretRetrievable* item) {
        g_autoptr(GHashTable) attributes = _secret.Attributes(item);
        const std::unique_ptr<SecretValue, decltype(_secret.Unref)> value(_secret.Retrieve(item, nullptr, nullptr),
                                                                          _secret.Unref);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, kNameAttribute));
        const char* secret = value ? _secret.Text(value.get()) : nullptr;
        if (name && secret) _entries.push_back({name, secret, _secret.Created(item)});
    }

    const SecretLibrary& _secret;
    std::string _folder;
    FileSecureStore _file;
    std::vector<Entry> _entries;
};

}  // namespace

// If the write fails, the change stays pending in memory and goes out with the next Set or Remove
// that can write.
void FileSecureStore::Set(std::string_view name, std::string secret) {
    _entries.Set(name, std::move(secret));
    _entries.Flush();
}

void FileSecureStore::Remove(std::string_view name) {
    _entries.Remove(name);
    _entries.Flush();
}

void LoadKeyringLibrary() {
    LoadOnce<SecretLibrary>();
}

std::unique_ptr<SecureStore> OpenSecureStore(const std::filesystem::path& dataFolder) {
    std::optional<std::string> complaint = "its library cannot be loaded";
    if (const SecretLibrary* secret = LoadOnce<SecretLibrary>()) {
        auto keyring = std::make_unique<KeyringSecureStore>(*secret, dataFolder);
        complaint = keyring->Open();
        // After a complaint the keyring store is destroyed with this block, so its own hold on the
        // secrets file has ended before the plain file store opens it.
        if (!complaint) return keyring;
    }
    log::Warning("No keyring answers ({}), so secrets are kept in a file that only this user can read", *complaint);
    return std::make_unique<FileSecureStore>(dataFolder);
}

}  // namespace tavik
