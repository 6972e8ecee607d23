/*
 * Builds the content type and bytes of a POST body as JSON, as a URL-encoded form or, when there
 * is a picture, as a multipart form.
 */
#include "net/HttpBody.h"

#include <fmt/format.h>

#include "base/StringExtended.h"

namespace tavik {

HttpBody HttpBody::OfJson(std::initializer_list<Json::Member> members) {
    return {"application/json", Json::Object(members).ToString()};
}

HttpBody HttpBody::OfForm(const Fields& fields) {
    std::vector<std::string> pairs;
    // Name and value are encoded apart, before joining, so that signs inside them cannot pass for
    // separators: the value "x&y" goes out as "x%26y".
    for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + '=' + PercentEncode(value));
    return {"application/x-www-form-urlencoded", Join(pairs, "&")};
}

HttpBody HttpBody::OfForm(const Fields& fields, std::string_view fileName, const std::optional<Bytes>& picture) {
    // Only absence counts: a picture that is present but empty still makes a multipart form.
    if (!picture) return OfForm(fields);

    // Random, so that it is unlikely to occur inside the picture. The header and every part must
    // use the same one.
    const std::string boundary = "tavik-" + StringExtended::RandomString(24);
    Bytes content;
    const auto addPart = [&](std::string_view description, std::string_view value) {
        content +=
            fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\n\r\n{}\r\n", boundary, description, value);
    };
    for (const auto& [name, value] : fields) addPart(fmt::format("name=\"{}\"", name), value);
    addPart(fmt::format("name=\"avatar\"; filename=\"{}\"\r\nContent-Type: application/octet-stream", fileName),
            *picture);
    // The two dashes after the last boundary mark the end of the form.
    return {"multipart/form-data; boundary=" + boundary, content + "--" + boundary + "--\r\n"};
}

}  // namespace tavik
