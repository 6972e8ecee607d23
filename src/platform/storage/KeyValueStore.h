#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace tavik {

/// Texts and integers by key, in one file. Changes stay in memory until `Flush`.
class KeyValueStore {
public:
    /// A file that cannot be read is set aside, and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);

    bool Has(std::string_view key) const { return _values.Has(key); }
    std::optional<std::string> Text(std::string_view key) const;
    int Int(std::string_view key, int fallback = 0) const { return _values[key].Int(fallback); }
    /// Oldest first.
    std::vector<std::string> Keys() const;

    void Set(std::string_view key, std::string text);
    void Set(std::string_view key, int number) { Set(key, std::to_string(number)); }
    void Remove(std::string_view key);
    void Clear();

    /// Replaces the file atomically if anything has changed. After a failure the old file stands.
    bool Flush();
    /// Keeps a copy of a value that its reader cannot parse, in a file beside the store's.
    void SetAside(std::string_view text) const;

private:
    std::filesystem::path _file;
    Json _values = Json::Object();
    bool _changed = false;
};

}  // namespace tavik
