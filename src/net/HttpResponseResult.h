#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Json.h"
#include "platform/net/HttpTransport.h"

namespace tavik {

/// The server's error codes that callers act on.
namespace error_code {
inline constexpr int kBoostersBlocked = 1;
inline constexpr int kNoChipsForGame = 3;
inline constexpr int kNoProfile = 4;
inline constexpr int kTooManyGames = 5;
inline constexpr int kNoChipsForPurchase = 6;
inline constexpr int kClientTooOld = 9;
/// With status 401 at sign-in: the account is banned.
inline constexpr int kMaintenance = 10;
inline constexpr int kNameRefused = 14;
inline constexpr int kPictureRefused = 101;
}  // namespace error_code

/// The server's account of a failure.
struct ErrorDTO {
    std::string Error = "unknown";
    int Code = 0;
    std::string Reason = "unknown";
    /// The reply it was read from.
    std::string Raw;
    /// On a channel, the event that was refused.
    std::string Event = "none";

    static ErrorDTO FromJson(const Json& node);
    static ErrorDTO FromText(const std::string& text);
};

/// The outcome of one request.
struct HttpResponseResult {
    /// A reply came, with status 200, 201 or 304.
    bool Success = false;
    /// The path alone.
    std::string Url;
    HttpRequestState State = HttpRequestState::Error;
    /// -1 when there is no reply.
    int StatusCode = -1;
    Bytes Data;
    ErrorDTO Error;

    const std::string& DataAsText() const { return Data; }
    bool IsInvalidLoginAccreditation() const { return StatusCode == 401; }
};

// What an endpoint calls back with. Any of them may be left empty.
using ResultCallback = Callback<const HttpResponseResult&>;
/// The flag repeats `Success`.
using FlagCallback = Callback<const HttpResponseResult&, bool>;
/// The record is null unless the request succeeded.
template <class Record>
using ReplyCallback = Callback<const HttpResponseResult&, const Record*>;
/// There is a record whatever the outcome; it says something only when the request succeeded.
template <class Record>
using RecordCallback = Callback<const HttpResponseResult&, const Record&>;

}  // namespace tavik
