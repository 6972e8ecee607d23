/*
 * Reads the fields of a request from its query and then from its body, as the content type
 * directs. Both fill the same map, so a body field replaces a query field of the same name.
 */
#include "devserver/wire/Exchange.h"

#include "base/Json.h"

namespace tavik::devserver {
namespace {

/// What follows the first `mark`; empty when there is none.
std::string_view After(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
}

std::string_view Before(std::string_view text, std::string_view mark) {
    // Without the mark this is the whole text, so a field "flag" gets the name "flag" and an empty
    // value.
    return text.substr(0, text.find(mark));
}

std::string DecodeField(std::string_view text) {
    // Plus signs go first, so an escaped one survives: "a+b%2Bc" becomes "a b+c".
    return PercentDecode(ReplaceAll(std::string(text), "+", " "));
}

}  // namespace

// `name` must be in lower case. The view points into `Headers`.
std::string_view Request::Header(std::string_view name) const {
    const auto found = Headers.find(name);
    return found == Headers.end() ? std::string_view() : found->second;
}

Wire ErrorRecord(ErrorCode code, std::string_view reason) {
    return Wire::Object({{"error", "refused"}, {"code", code}, {"reason", reason}});
}

Form::Form(const Request& request) {
    ReadUrlEncoded(After(request.Target, "?"));
    const auto type = request.Header("content-type");
    if (type.starts_with("application/x-www-form-urlencoded")) {
        ReadUrlEncoded(request.Body);
    } else if (type.starts_with("multipart/form-data")) {
        ReadMultipart(request.Body, "--" + ReplaceAll(std::string(After(type, "boundary=")), "\"", ""));
    } else if (type.starts_with("application/json")) {
        const Json body = Json::Parse(request.Body);
        for (const auto& [name, value] : body.Members()) _fields[name] = value.Text();
    }
}

std::string Form::Text(std::string_view name) const {
    const auto found = _fields.find(name);
    return found == _fields.end() ? std::string() : found->second;
}

void Form::ReadUrlEncoded(std::string_view text) {
    for (const std::string& field : Split(text, '&')) {
        if (!field.empty()) _fields[DecodeField(Before(field, "="))] = DecodeField(After(field, "="));
    }
}

// The closing delimiter is followed by "--" instead of a line break, which ends the loop, as does
// a missing delimiter. `partEnd` includes the line break before the delimiter, so it stays out of
// the content.
void Form::ReadMultipart(std::string_view body, const std::string& delimiter) {
    const std::string partEnd = "\r\n" + delimiter;
    for (auto rest = After(body, delimiter); rest.starts_with("\r\n"); rest = After(rest, partEnd)) {
        const auto part = Before(rest, partEnd);
        const auto headers = Before(part, "\r\n\r\n");
        const auto content = After(part, "\r\n\r\n");
        if (Contains(headers, "filename=\"")) {
            _file = Bytes(content);
        } else {
            _fields[std::string(Before(After(headers, " name=\""), "\""))] = content;
        }
    }
}

}  // namespace tavik::devserver
