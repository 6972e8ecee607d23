#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <list>
#include <thread>
#include <utility>

#include "base/Log.h"
#include "base/Url.h"
#include "platform/Library.h"
#include "platform/MainLoop.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/Mailbox.h"

namespace tavik {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMilliseconds = 60'000;

long Milliseconds(float seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000));
}

/// What the transport takes from libcurl, which is opened when first needed, as it brings libraries of its own for
/// protocols, name lookups and logins that the game never uses.
struct CurlLibrary {
    static constexpr const char* kFile = "libcurl.so.4";
    TAVIK_LIBRARY_FUNCTION(GlobalInit, curl_global_init);
    TAVIK_LIBRARY_FUNCTION(GlobalCleanup, curl_global_cleanup);
    TAVIK_LIBRARY_FUNCTION(EasyInit, curl_easy_init);
    TAVIK_LIBRARY_FUNCTION(EasyCleanup, curl_easy_cleanup);
    TAVIK_LIBRARY_FUNCTION(EasySetOption, curl_easy_setopt);
    TAVIK_LIBRARY_FUNCTION(EasyGetInfo, curl_easy_getinfo);
    TAVIK_LIBRARY_FUNCTION(ListAppend, curl_slist_append);
    TAVIK_LIBRARY_FUNCTION(ListFree, curl_slist_free_all);
    TAVIK_LIBRARY_FUNCTION(MultiInit, curl_multi_init);
    TAVIK_LIBRARY_FUNCTION(MultiCleanup, curl_multi_cleanup);
    TAVIK_LIBRARY_FUNCTION(MultiAdd, curl_multi_add_handle);
    TAVIK_LIBRARY_FUNCTION(MultiRemove, curl_multi_remove_handle);
    TAVIK_LIBRARY_FUNCTION(MultiPerform, curl_multi_perform);
    TAVIK_LIBRARY_FUNCTION(MultiInfoRead, curl_multi_info_read);
    TAVIK_LIBRARY_FUNCTION(MultiPoll, curl_multi_poll);
    TAVIK_LIBRARY_FUNCTION(MultiWakeup, curl_multi_wakeup);

    bool Find(const Library& library) {
        return library.FindAll(GlobalInit, GlobalCleanup, EasyInit, EasyCleanup, EasySetOption, EasyGetInfo, ListAppend,
                               ListFree, MultiInit, MultiCleanup, MultiAdd, MultiRemove, MultiPerform, MultiInfoRead,
                               MultiPoll, MultiWakeup);
    }
};

bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

bool IsOnThisMachine(std::string_view address) {
    const std::string host = Url::Parse(address).value_or(Url()).Host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

/// One request. The main loop hands it to the worker, which sets it up once libcurl is loaded; from then until
/// `Ended`, all but `Progress` is the worker's.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : _request(std::move(request)) {}

    ~Transfer() {
        if (!_curl) return;
        _curl->EasyCleanup(_handle);
        _curl->ListFree(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Null until `Begin`.
    CURL* Handle() const { return _handle; }

    /// On the worker. The request's timeouts are set.
    CURL* Begin(const CurlLibrary& curl, const std::string& trustedCertificates) {
        _curl = &curl;
        _handle = curl.EasyInit();
        const std::string& url = _request.Url;
        Set(CURLOPT_URL, url.c_str());
        if (IsOnThisMachine(url)) Set(CURLOPT_PROXY, "");  // a proxy would look on its own machine
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        // curl itself withholds the Authorization header from any other host, port or scheme.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(*_request.ConnectTimeout));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(*_request.Timeout));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // never waits for a name lookup that has timed out
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());

        if (_request.Method == HttpRequest::Verb::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
        // A name without a value takes away the header that curl would add by itself.
        for (const auto& [name, value] : _request.Headers) AddHeader(name + ": " + value);
        for (const char* unwanted : {"Content-Type:", "Expect:"}) AddHeader(unwanted);
        Set(CURLOPT_HTTPHEADER, _headers);
        return _handle;
    }

    void End(CURLcode result) {
        if (result == CURLE_OK) {
            Response.State = HttpRequestState::Finished;
            Response.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            const bool connected = Info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) > 0;
            Response = {connected ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut};
        } else {
            Response = {};
        }
        Ended = true;
        WakeMainLoop();
    }

    HttpResponse Response;
    std::atomic<float> Progress = 0;
    std::atomic<bool> Ended = false;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        _curl->EasySetOption(_handle, option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value = 0;
        _curl->EasyGetInfo(_handle, info, &value);
        return value;
    }

    void AddHeader(const std::string& line) { _headers = _curl->ListAppend(_headers, line.c_str()); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        Bytes& body = self.Response.Body;
        if (body.size() + size > self._request.MostBytes) return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        if (const auto total = self.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0) {
            self.Progress = static_cast<float>(body.size()) / static_cast<float>(total);
            WakeMainLoop();
        }
        return size;
    }

    HttpRequest _request;
    const CurlLibrary* _curl = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
};

/// Runs libcurl on a thread of its own, where loading it, name lookups and certificate loading cannot stall a frame.
/// Requests sent while it loads wait for it; without it, every request ends as one that a server refuses.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(std::string trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {
        _worker = std::thread([this] { Work(); });
    }

    ~CurlTransport() override {
        _stopping = true;
        Wake();
        _worker.join();
        CURLM* multi = _multi;
        if (!multi) return;
        for (const Pending& pending : _pending) {
            if (CURL* handle = pending.transfer->Handle()) _curl->MultiRemove(multi, handle);
        }
        _pending.clear();
        _curl->MultiCleanup(multi);
        _curl->GlobalCleanup();
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) override {
        const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
        const bool refused = BreaksLine(request.Url) || std::ranges::any_of(request.Headers, isUnsafe);
        request.ConnectTimeout = request.ConnectTimeout.value_or(ConnectTimeout);
        request.Timeout = request.Timeout.value_or(RequestTimeout);

        Pending& pending = _pending.emplace_back(Pending{std::move(onEnd), request.OnProgress});
        pending.transfer = std::make_unique<Transfer>(std::move(request));
        if (refused) {
            log::Error("A request with a line break in its address or a header was not sent");
            return pending.transfer->End(CURLE_BAD_FUNCTION_ARGUMENT);
        }
        _fresh.Post(pending.transfer.get());
        Wake();
    }

    bool AwaitsRecent(double seconds) const override {
        const auto since = Steady::now() - std::chrono::duration_cast<Steady::duration>(Span(seconds));
        return std::ranges::any_of(_pending, [since](const Pending& pending) { return pending.sent >= since; });
    }

    void Poll() override {
        std::list<Pending> ended;
        for (auto next = _pending.begin(); next != _pending.end();) {
            const auto pending = next++;
            if (pending->transfer->Ended) {
                ended.splice(ended.end(), _pending, pending);
            } else {
                pending->onProgress(pending->transfer->Progress);
            }
        }
        for (const Pending& pending : ended) pending.onEnd(pending.transfer->Response);
    }

private:
    using Steady = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;

    struct Pending {
        Callback<const HttpResponse&> onEnd;
        Callback<float> onProgress;
        std::unique_ptr<Transfer> transfer;
        Steady::time_point sent = Steady::now();
    };

    /// Has the worker take the fresh transfers, which it does as soon as libcurl is loaded; without it, ends them.
    void Wake() {
        if (CURLM* multi = _multi) {
            _curl->MultiWakeup(multi);
        } else if (_offline) {
            EndFresh();
        }
    }

    void EndFresh() {
        for (Transfer* transfer : _fresh.TakeAll()) transfer->End(CURLE_COULDNT_CONNECT);
    }

    void Work() {
        _curl = LoadOnce<CurlLibrary>();
        if (!_curl) {
            log::Error("The web library cannot be loaded, so the game plays offline");
            _offline = true;
            return EndFresh();
        }
        _curl->GlobalInit(CURL_GLOBAL_DEFAULT);
        CURLM* multi = _curl->MultiInit();
        if (!multi) {
            log::Error("The web library could not start, so the game plays offline");
            _offline = true;
            return EndFresh();
        }
        _multi = multi;  // after which the main loop wakes the worker
        while (!_stopping) {
            for (Transfer* transfer : _fresh.TakeAll()) {
                CURL* handle = transfer->Begin(*_curl, _trustedCertificates);
                // Only memory running out stops a transfer from being set up.
                if (!handle || _curl->MultiAdd(multi, handle) != CURLM_OK) transfer->End(CURLE_OUT_OF_MEMORY);
            }
            int count = 0;
            _curl->MultiPerform(multi, &count);
            while (const CURLMsg* message = _curl->MultiInfoRead(multi, &count)) {
                const CURLcode result = message->data.result;
                Transfer* transfer = nullptr;
                _curl->EasyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                _curl->MultiRemove(multi, transfer->Handle());
                transfer->End(result);
            }
            _curl->MultiPoll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    std::string _trustedCertificates;
    const CurlLibrary* _curl = nullptr;  // set by the worker before `_multi` or `_offline`
    std::atomic<CURLM*> _multi = nullptr;
    std::atomic<bool> _offline = false;
    std::list<Pending> _pending;
    Mailbox<Transfer*> _fresh;
    std::atomic<bool> _stopping = false;
    std::thread _worker;
};

}  // namespace

void LoadWebLibrary() {
    LoadOnce<CurlLibrary>();
}

std::unique_ptr<HttpTransport> MakeHttpTransport(std::string trustedCertificates) {
    return std::make_unique<CurlTransport>(std::move(trustedCertificates));
}

void LoadSpareTlsLibraryIdle() {
    // libcurl speaks TLS through OpenSSL; GnuTLS comes with its LDAP and RTMP libraries, which set it up themselves.
    constexpr const char* kSkipSetUp = "GNUTLS_NO_IMPLICIT_INIT";
    const bool wasSet = std::getenv(kSkipSetUp) != nullptr;
    if (!wasSet) setenv(kSkipSetUp, "1", 0);
    // Never closed, so that libcurl finds it loaded. Where it is not installed, nothing is loaded.
    dlopen("libgnutls.so.30", RTLD_LAZY | RTLD_LOCAL);
    if (!wasSet) unsetenv(kSkipSetUp);
}

}  // namespace tavik
