#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/Text.h"

namespace tavik {

/// What a POST request carries. The default is nothing, not even a content type.
struct HttpBody {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string ContentType;
    Bytes Content;

    static HttpBody OfJson(std::initializer_list<Json::Member> members);
    static HttpBody OfForm(const Fields& fields);
    /// With a picture, a multipart form whose last part is the file "avatar"; without one, a plain form.
    static HttpBody OfForm(const Fields& fields, std::string_view fileName, const std::optional<Bytes>& picture);
};

}  // namespace tavik
