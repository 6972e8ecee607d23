#include <curl/curl.h>

#include <atomic>
#include <list>
#include <thread>
#include <utility>
#include <vector>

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
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetOption = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_slist_append) ListAppend = nullptr;
    decltype(&curl_slist_free_all) ListFree = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAdd = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;

    bool Find(const Library& library) {
        return library.Find(GlobalInit, "curl_global_init") && library.Find(GlobalCleanup, "curl_global_cleanup") &&
               library.Find(EasyInit, "curl_easy_init") && library.Find(EasyCleanup, "curl_easy_cleanup") &&
               library.Find(EasySetOption, "curl_easy_setopt") && library.Find(EasyGetInfo, "curl_easy_getinfo") &&
               library.Find(ListAppend, "curl_slist_append") && library.Find(ListFree, "curl_slist_free_all") &&
               library.Find(MultiInit, "curl_multi_init") && library.Find(MultiCleanup, "curl_multi_cleanup") &&
               library.Find(MultiAdd, "curl_multi_add_handle") &&
               library.Find(MultiRemove, "curl_multi_remove_handle") &&
               library.Find(MultiPerform, "curl_multi_perform") &&
               library.Find(MultiInfoRead, "curl_multi_info_read") && library.Find(MultiPoll, "curl_multi_poll") &&
               library.Find(MultiWakeup, "curl_multi_wakeup");
    }
};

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
    Transfer(const CurlLibrary& curl, HttpRequest request, const HttpTransport& transport,
             const std::string& trustedCertificates)
        : _curl(curl), _handle(curl.EasyInit()), _body(std::move(request.Body)), _mostBytes(request.MostBytes) {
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
        _curl.EasyCleanup(_handle);
        _curl.ListFree(_headers);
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
        _curl.EasySetOption(_handle, option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value = 0;
        _curl.EasyGetInfo(_handle, info, &value);
        return value;
    }

    void AddHeader(const std::string& line) { _headers = _curl.ListAppend(_headers, line.c_str()); }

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

    const CurlLibrary& _curl;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    Bytes _body;
    std::size_t _mostBytes;
};

/// Runs libcurl on a thread of its own, where name lookups and certificate loading cannot stall a frame.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport(const CurlLibrary& curl, std::string trustedCertificates)
        : _curl(curl), _trustedCertificates(std::move(trustedCertificates)) {
        _curl.GlobalInit(CURL_GLOBAL_DEFAULT);
        _multi = _curl.MultiInit();
        _worker = std::thread([this] { Work(); });
    }

    ~CurlTransport() override {
        _stopping = true;
        _curl.MultiWakeup(_multi);
        _worker.join();
        for (const Pending& pending : _pending) _curl.MultiRemove(_multi, pending.transfer->Handle());
        _pending.clear();
        _curl.MultiCleanup(_multi);
        _curl.GlobalCleanup();
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onEnd) override {
        const auto isUnsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
        const bool refused = BreaksLine(request.Url) || std::ranges::any_of(request.Headers, isUnsafe);

        Pending& pending = _pending.emplace_back(Pending{std::move(onEnd), request.OnProgress});
        pending.transfer = std::make_unique<Transfer>(_curl, std::move(request), *this, _trustedCertificates);
        if (refused) {
            log::Error("A request with a line break in its address or a header was not sent");
            return pending.transfer->End(CURLE_BAD_FUNCTION_ARGUMENT);
        }
        _fresh.Post(pending.transfer.get());
        _curl.MultiWakeup(_multi);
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
    struct Pending {
        Callback<const HttpResponse&> onEnd;
        Callback<float> onProgress;
        std::unique_ptr<Transfer> transfer;
    };

    void Work() {
        while (!_stopping) {
            for (const Transfer* transfer : _fresh.TakeAll()) _curl.MultiAdd(_multi, transfer->Handle());
            int count = 0;
            _curl.MultiPerform(_multi, &count);
            while (const CURLMsg* message = _curl.MultiInfoRead(_multi, &count)) {
                const CURLcode result = message->data.result;
                Transfer* transfer = nullptr;
                _curl.EasyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                _curl.MultiRemove(_multi, transfer->Handle());
                transfer->End(result);
            }
            _curl.MultiPoll(_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    const CurlLibrary& _curl;
    std::string _trustedCertificates;
    CURLM* _multi;
    std::list<Pending> _pending;
    Mailbox<const Transfer*> _fresh;
    std::atomic<bool> _stopping = false;
    std::thread _worker;
};

/// Where libcurl cannot be loaded, every request ends as one that a server refuses.
class OfflineTransport final : public HttpTransport {
public:
    void Send(HttpRequest, Callback<const HttpResponse&> onEnd) override {
        _due.push_back(std::move(onEnd));
        WakeMainLoop();
    }

    void Poll() override {
        for (const auto& onEnd : std::exchange(_due, {})) onEnd(HttpResponse());
    }

private:
    std::vector<Callback<const HttpResponse&>> _due;
};

}  // namespace

void LoadHttpLibrary() {
    LoadOnce<CurlLibrary>();
}

std::unique_ptr<HttpTransport> MakeHttpTransport(std::string trustedCertificates) {
    if (const CurlLibrary* curl = LoadOnce<CurlLibrary>()) {
        return std::make_unique<CurlTransport>(*curl, std::move(trustedCertificates));
    }
    log::Error("The web library cannot be loaded, so the game plays offline");
    return MakeOfflineHttpTransport();
}

std::unique_ptr<HttpTransport> MakeOfflineHttpTransport() {
    return std::make_unique<OfflineTransport>();
}

}  // namespace tavik
