/*
 * Holds a JSON object in memory and writes it back whole. The constructor loads it, Set, Remove
 * and Clear alter it and raise _changed, and Flush writes only while that flag is up. Destroying
 * the store does not write, so the owner must call Flush to keep its changes.
 */
#include "platform/storage/KeyValueStore.h"

#include "base/Log.h"
#include "platform/storage/Files.h"

namespace tavik {

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;

    if (Json stored = Json::Parse(ReadWholeFile(_file).value_or("")); stored.IsObject()) {
        _values = std::move(stored);
        return;
    }
    // Moving the file away keeps the next Flush from replacing the only copy of the damaged
    // contents.
    const std::filesystem::path copy = DamagedCopyPath(_file);
    std::filesystem::rename(_file, copy, error);
    log::Error("{} cannot be read; {}", _file.string(), error ? error.message() : "it is kept as " + copy.string());
}

std::optional<std::string> KeyValueStore::Text(std::string_view key) const {
    return Has(key) ? std::optional(_values[key].Text()) : std::nullopt;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values.Members()) keys.push_back(key);
    return keys;
}

void KeyValueStore::Set(std::string_view key, std::string text) {
    // The comparison needs the old value, so it comes before the assignment. A missing key counts
    // as different, and |= preserves the mark of an earlier unsaved change.
    _changed |= Text(key) != text;
    _values.Set(key, std::move(text));
}

void KeyValueStore::Remove(std::string_view key) {
    _changed |= Has(key);
    _values.Remove(key);
}

void KeyValueStore::Clear() {
    _changed |= !_values.Members().empty();
    _values = Json::Object();
}

bool KeyValueStore::Flush() {
    // A failed write leaves the flag up, so the next Flush tries again. With nothing to save the
    // answer is true and the disk is not touched.
    if (_changed) _changed = !ReplaceFile(_file, _values.ToIndented());
    return !_changed;
}

void KeyValueStore::SetAside(std::string_view text) const {
    const std::filesystem::path copy = DamagedCopyPath(_file);
    if (ReplaceFile(copy, text)) log::Error("A stored record cannot be read; it is kept as {}", copy.string());
}

}  // namespace tavik
