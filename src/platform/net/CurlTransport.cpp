#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

#include "base/Log.h"
#include "base/Url.h"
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

bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

bool IsOnThisMachine(std::string_view address) {
    const std::string host = Url::Parse(address).value_or(Url()).Host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

/// One request. The main loop sets it up; from then until `Ended`, all but `Progress` is the worker's.
class Transfer {
public:
    Transfer(HttpRequest request, const HttpTransport& transport, const std::string& trustedCertificates)
        : _body(std::move(request.Body)), _mostBytes(request.MostBytes) {
        Set(CURLOPT_URL, request.Url.c_str());
        if (IsOnThisMachine(request.Url)) Set(CURLOPT_PROXY, "");  // a proxy would look on its own machine
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
        // curl itself withholds the Authorization header from any other host, port or scheme.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.ConnectTimeout.value_or(transport.ConnectTimeout)));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.Timeout.value_or(transport.RequestTimeout)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // never waits for a name lookup that has timed out
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());

        if (request.Method == HttpRequest::Verb::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
            Set(CURLOPT_POSTFIELDS, _body.data());
        }
        // A name without a value takes away the header that curl would add by itself.
        for (const auto& [name, value] : request.Headers) AddHeader(name + ": " + value);
        for (const char* unwanted : {"Content-Type:", "Expect:"}) AddHeader(unwanted);
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _handle; }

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
        curl_easy_setopt(_handle, option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value = 0;
        curl_easy_getinfo(_handle, info, &value);
        return value;
    }

    void AddHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        Bytes& body = self.Response.Body;
        if (body.size() + size > self._mostBytes) return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        if (const auto total = self.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0) {
            self.Progress = static_cast<float>(body.size()) / static_cast<float>(total);
            WakeMainLoop();
        }
        return size;
    }

    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    Bytes _body;
    std::size_t _mostBytes;
};

/// Runs libcurl on a thread of its own, where name lookups and certificate loading cannot stall a frame.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(std::string trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _worker = std::thread([this] { Work(); });
    }

    ~CurlTransport() override {
        _stopping = true;
        curl_multi_wakeup(_multi);
        _worker.join();
        for (const Pending& pending : _pending) curl_multi_remove_handle(_multi, pending.transfer->Handle());
        _pending.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) override {
        const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
        const bool refused = BreaksLine(request.Url) || std::ranges::any_of(request.Headers, isUnsafe);

        Pending& pending = _pending.emplace_back(Pending{std::move(onEnd), request.OnProgress});
        pending.transfer = std::make_unique<Transfer>(std::move(request), *this, _trustedCertificates);
        if (refused) {
            log::Error("A request with a line break in its address or a header was not sent");
            return pending.transfer->End(CURLE_BAD_FUNCTION_ARGUMENT);
        }
        _fresh.Post(pending.transfer.get());
        curl_multi_wakeup(_multi);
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

    void Work() {
        while (!_stopping) {
            for (const Transfer* transfer : _fresh.TakeAll()) curl_multi_add_handle(_multi, transfer->Handle());
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                const CURLcode result = message->data.result;
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                curl_multi_remove_handle(_multi, transfer->Handle());
                transfer->End(result);
            }
            curl_multi_poll(_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    std::string _trustedCertificates;
    CURLM* _multi;
    std::list<Pending> _pending;
    Mailbox<const Transfer*> _fresh;
    std::atomic<bool> _stopping = false;
    std::thread _worker;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(std::string trustedCertificates) {
    return std::make_unique<CurlTransport>(std::move(trustedCertificates));
}

}  // namespace tavik
