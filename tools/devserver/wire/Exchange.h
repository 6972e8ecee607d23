#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"
#include "devserver/wire/Wire.h"

namespace tavik::devserver {

/// An HTTP request, whichever transport brought it.
struct Request {
    std::string Method = "GET";
    /// The path with its query.
    std::string Target;
    /// By name in lower case.
    std::map<std::string, std::string, std::less<>> Headers;
    Bytes Body;

    std::string_view Path() const { return std::string_view(Target).substr(0, Target.find('?')); }
    std::string_view Header(std::string_view name) const;
};

/// The codes of an error record that the client reacts to.
enum class ErrorCode {
    None = 0,
    BoostersBlocked = 1,
    NoChipsForBet = 3,
    NoProfile = 4,
    TooManyGames = 5,
    NoChips = 6,
    ClientTooOld = 9,
    Maintenance = 10,
    Banned = 10,
    NameRejected = 14,
    PictureRejected = 101,
};

namespace status {
inline constexpr int kOk = 200, kCreated = 201, kUnauthorized = 401, kNotFound = 404, kRefused = 422,
                     kUnavailable = 503;
}

Wire ErrorRecord(ErrorCode code, std::string_view reason);

/// The answer to a `Request`.
struct Response {
    Response(const Wire& json, int status = status::kOk) : Status(status), Body(json.Text()) {}
    Response(std::string_view contentType, Bytes body) : ContentType(contentType), Body(std::move(body)) {}

    static Response Done() { return Wire::Object({{"success", true}}); }
    static Response Data(const Wire& data, int status = status::kOk) {
        return {Wire::Object({{"data", data}}), status};
    }
    static Response Refusal(std::string_view reason, ErrorCode code = ErrorCode::None, int status = status::kRefused) {
        return {ErrorRecord(code, reason), status};
    }
    static Response Unauthorized(std::string_view reason, ErrorCode code = ErrorCode::None) {
        return Refusal(reason, code, status::kUnauthorized);
    }
    static Response NotFound() { return Refusal("not found", ErrorCode::None, status::kNotFound); }

    int Status = status::kOk;
    std::string ContentType = "application/json";
    Bytes Body;
};

/// The fields of a request: its query together with its url-encoded, multipart or JSON body.
class Form {
public:
    explicit Form(const Request& request);

    bool Has(std::string_view name) const { return _fields.contains(name); }
    /// Empty when missing.
    std::string Text(std::string_view name) const;
    /// 0 when missing or no number.
    int Int(std::string_view name) const { return ParseNumber<int>(Text(name)).value_or(0); }
    bool Flag(std::string_view name) const { return Text(name) == "1"; }
    /// The contents of the one file part, if there is one.
    const std::optional<Bytes>& File() const { return _file; }

private:
    void ReadUrlEncoded(std::string_view text);
    void ReadMultipart(std::string_view body, const std::string& delimiter);

    std::map<std::string, std::string, std::less<>> _fields;
    std::optional<Bytes> _file;
};

}  // namespace tavik::devserver
