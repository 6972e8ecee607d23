#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Text.h"

namespace tavik {

struct HttpRequest {
    enum class Verb { Get, Post };

    std::string Url;
    Verb Method = Verb::Get;
    std::vector<std::pair<std::string, std::string>> Headers;
    Bytes Body;
    /// Seconds; the transport's own where unset.
    std::optional<float> ConnectTimeout, Timeout;
    /// A longer reply ends the request as an error.
    std::size_t MostBytes = 16 << 20;
    /// The share of the reply that has arrived, when the server tells its size.
    Callback<float> OnProgress;
};

enum class HttpRequestState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
    HttpRequestState State = HttpRequestState::Error;
    /// -1 when there is no reply.
    int Status = -1;
    Bytes Body;

    bool IsOk() const { return State == HttpRequestState::Finished && Status == 200; }
};

/// Carries HTTP requests without blocking. Every request ends exactly once, in a later `Poll`.
class HttpTransport : public Object {
public:
    /// Seconds, for the requests that set none.
    float ConnectTimeout = 20;
    float RequestTimeout = 60;

    virtual void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) = 0;
    virtual void Poll() = 0;
    /// Whether a request sent within the last so many seconds has not been answered in a `Poll` yet, for a loop that
    /// may wait a moment for it. A transport that answers only in `Poll` never keeps one waiting.
    virtual bool AwaitsRecent(double /*seconds*/) const { return false; }
};

/// The real one: http and https only, with certificates and host names verified. `trustedCertificates` names a PEM
/// file to trust in place of the system's authorities. It loads the web library on a thread of its own, and without
/// it ends every request as one that a server refuses.
std::unique_ptr<HttpTransport> MakeHttpTransport(std::string trustedCertificates = {});
/// Loads the web library ahead of the transport, from any thread; a second call costs nothing.
void LoadWebLibrary();

/// The web library brings a second TLS library, for protocols that the game never uses, which sets itself up as it is
/// loaded: about 0.8 MiB that stays resident. This loads it without that set-up, which those protocols do for
/// themselves if they are ever used. To be called before any thread starts, as it changes the environment for a
/// moment; the environment is as it was afterwards.
void LoadSpareTlsLibraryIdle();

}  // namespace tavik
