#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

/// An absolute address, taken apart.
struct Url {
    /// In lower case.
    std::string Scheme;
    /// The host and, if it was given, the port.
    std::string Authority;
    std::string Path;
    /// Without the question mark.
    std::string Query;

    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
    /// Without the brackets of an IPv6 address.
    std::string Host() const;
    /// The scheme's own when none was given.
    std::string Port() const;
    std::string Target() const { return Query.empty() ? Path : Path + '?' + Query; }
};

}  // namespace tavik
