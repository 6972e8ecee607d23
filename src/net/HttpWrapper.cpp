/*
 * Sends requests through the shared HttpTransport and turns each response into an
 * HttpResponseResult. A request gets its headers in SendGetRequest or SendPostRequest, then goes
 * through Send, whose callback runs ResultOf. The Completion wrappers come after that and may
 * still turn a success into a failure when the body does not hold what was asked for.
 */
#include "net/HttpWrapper.h"

#include <fmt/format.h>

#include "base/StringExtended.h"
#include "base/Url.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "net/Secrets.h"

namespace tavik {
namespace {

constexpr float kConnectSeconds = 5;
constexpr float kRequestSeconds = 10;

void LogFailure(std::string_view what, const HttpResponseResult& result) {
    DebugLog::Instance().LogError(fmt::format("Error. HttpResponseResult{} AbsolutePath: {}", what, result.Url));
}

HttpResponseResult ResultOf(const std::string& url, const HttpResponse& response) {
    // Success stays false and StatusCode stays -1 until a real status is read, so both early
    // returns below report a failure without a reply. A URL that cannot be parsed leaves the path
    // empty.
    HttpResponseResult result{.Url = Url::Parse(url).value_or(Url()).Path, .State = response.State};
    if (response.State != HttpRequestState::Finished) {
        LogFailure(": request not finished.", result);
        return result;
    }
    if (response.Status <= 0) {
        LogFailure(": responce is null.", result);
        return result;
    }

    result.StatusCode = response.Status;
    result.Data = response.Body;
    // A 304 passes here, but a completion that reads a record still fails it if its body is no
    // JSON object.
    result.Success = response.Status == 200 || response.Status == 201 || response.Status == 304;
    if (!result.Success) {
        // The log gets the filtered text, while Data and Error.Raw keep the full body. Code that
        // logs those must filter them itself.
        const std::string body = response.Body.empty() ? "" : ", DataAsText: " + TextWithoutSecrets(response.Body);
        LogFailure(fmt::format(" StatusCode: {}{},", response.Status, body), result);
        result.Error = ErrorDTO::FromText(response.Body);
    }
    return result;
}

}  // namespace

void HttpWrapper::Init(HttpWrapperArgs args) {
    _host = std::move(args.Host);
    _clientVersion = std::move(args.ClientVersion);
    _readSession = std::move(args.ReadSession);
    _writeSession = std::move(args.WriteSession);

    // These limits are set on the transport itself, so they hold for everything sent through it,
    // not just for this class.
    auto& transport = App().Get<HttpTransport>();
    transport.ConnectTimeout = kConnectSeconds;
    transport.RequestTimeout = kRequestSeconds;
}

std::string HttpWrapper::GenerateRandomString(int charAmount) {
    return StringExtended::RandomString(charAmount, "abcdefghijklmnopqrstuvwxyz0123456789");
}

void HttpWrapper::SendGetRequest(const std::string& url, ResultCallback callback, bool useSession) {
    HttpRequest request{url};
    if (useSession) Authorize(request);
    Send(std::move(request), std::move(callback));
}

void HttpWrapper::SendPostRequest(const std::string& url, ResultCallback callback, bool useSession, HttpBody body) {
    HttpRequest request{.Url = url, .Method = HttpRequest::Verb::Post, .Body = std::move(body.Content)};
    // Only the content has been moved out of the body by now, so its type can still be read. A
    // request without a body gets no such header.
    if (!body.ContentType.empty()) request.Headers.emplace_back("Content-Type", body.ContentType);
    if (useSession) Authorize(request);
    request.Headers.emplace_back("client-version", _clientVersion);
    Send(std::move(request), std::move(callback));
}

std::string HttpWrapper::Address(std::string_view path, std::string_view name,
                                 const std::optional<std::string>& value) const {
    // An absent value leaves the query out, while an empty one still sends "name=". The value
    // "a&b" goes out as "a%26b".
    return value ? fmt::format("{}?{}={}", Address(path), name, PercentEncode(*value)) : Address(path);
}

void HttpWrapper::Authorize(HttpRequest& request) const {
    request.Headers.emplace_back("Authorization", "Bearer " + Session().AccessToken);
}

void HttpWrapper::Send(HttpRequest request, ResultCallback callback) {
    // The URL is copied here, before the request is moved into the transport below. The path in
    // the result and the log line both need it.
    auto onEnd = [url = request.Url, callback = std::move(callback),
                  start = App().Time().RealTime()](const HttpResponse& response) {
        DebugLog::Instance().Log(fmt::format("HttpController. Request to {} finished in {:.3f} seconds.", url,
                                             App().Time().RealTime() - start));
        callback(ResultOf(url, response));
    };
    App().Get<HttpTransport>().Send(std::move(request), {*this, std::move(onEnd)});
}

ResultCallback HttpWrapper::Completion(FlagCallback callback) {
    return {*this,
            [callback = std::move(callback)](const HttpResponseResult& result) { callback(result, result.Success); }};
}

// A success that brings no JSON object, such as a hotspot's login page, must not pass for an empty record.
Json HttpWrapper::ReadReply(HttpResponseResult& result) {
    // An earlier failure keeps its own error; only a success can be overturned here. The parsed
    // reply is returned either way, because some records are read from an error's body.
    Json reply = Json::Parse(result.Data);
    if (result.Success && !reply.IsObject()) {
        LogFailure(": the reply is no JSON object.", result);
        result.Success = false;
        result.Error = ErrorDTO::FromText(result.Data);
    }
    return reply;
}

// A sign-in is done only when it names the player and gives a token; anything less would pass for an empty session.
ResultCallback HttpWrapper::Completion(SessionCallback callback) {
    // The result is taken by value because ReadReply and the check below change it; the caller's
    // callback must see the changed copy.
    return {*this, [callback = std::move(callback)](HttpResponseResult result) {
                const Json reply = ReadReply(result);
                if (!result.Success) return callback(result, TSession());
                const TSession session(reply);
                if (session.UserId.empty() || session.AccessToken.empty()) {
                    LogFailure(": the reply holds no session.", result);
                    result.Success = false;
                    result.Error = {.Error = "unknown error", .Code = -1, .Reason = "no session", .Raw = {}};
                    // A half-filled session is replaced by an empty one, so a user id without a
                    // token never reaches the caller.
                    return callback(result, TSession());
                }
                callback(result, session);
            }};
}

}  // namespace tavik
