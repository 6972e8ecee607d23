/*
 * Takes an absolute URL apart by cutting pieces off the front, from scheme to query, and drops the
 * fragment. The authority is stored whole; `Host` and `Port` split it on demand through
 * `PortColon`, so both agree on where the port begins. Blanks, control characters, or a missing
 * "://" or authority make parsing fail.
 */
#include "base/Url.h"

#include <algorithm>

#include "base/Text.h"

namespace tavik {
namespace {

/// Where the colon before the port is, or the end.
std::size_t PortColon(std::string_view authority) {
    // A closing bracket found last means that the colons belong to an IPv6 address: "[::1]" has no
    // port, while "[::1]:8080" has its colon at 5.
    const std::size_t last = authority.find_last_of(":]");
    return last != authority.npos && authority[last] == ':' ? last : authority.size();
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == text.npos || std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return {};

    Url url{ToLower(text.substr(0, schemeEnd))};
    text = text.substr(schemeEnd + 3);
    text = text.substr(0, text.find('#'));
    url.Authority = text.substr(0, text.find_first_of("/?"));
    text.remove_prefix(url.Authority.size());
    url.Path = text.substr(0, text.find('?'));
    // Without a question mark the offset would pass the end by one, so it is clamped and the query
    // is empty.
    url.Query = text.substr(std::min(text.size(), url.Path.size() + 1));
    // Filled in only now, because the query's offset is counted from the path's real length.
    if (url.Path.empty()) url.Path = "/";
    return url.Authority.empty() ? std::nullopt : std::optional(url);
}

std::string Url::Host() const {
    const std::string host = Authority.substr(0, PortColon(Authority));
    return host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

std::string Url::Port() const {
    const std::size_t colon = PortColon(Authority);
    return colon < Authority.size() ? Authority.substr(colon + 1) : IsSecure() ? "443" : "80";
}

}  // namespace tavik
