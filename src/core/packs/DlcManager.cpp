/*
 * Takes the pack list from the server or the store, splits it by kind, and runs one routine that
 * loads the smile packs and then the gift packs, each from the cache or else the network. Smiles
 * and Gifts are filled only when their whole kind is loaded. The routines share _currentPack and
 * _currentPackProgress, from which Progress is worked out, so a new run must stop the old one
 * first.
 */
#include "core/packs/DlcManager.h"

#include "base/Algorithms.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/packs/BundleCache.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Routine.h"
#include "net/HttpWrapper.h"

namespace tavik {
namespace {

constexpr float kListRetryDelay = 2;
constexpr float kPackRetryDelay = 1;
constexpr float kPauseBetweenPacks = 0.1f;
constexpr float kDownloadTimeout = 300;
constexpr std::size_t kLargestPack = 64 << 20;

std::vector<DlcPack> PacksToDownload(const DlcPacksList& list, std::string_view type) {
    return Filtered(list.List,
                    [type](const DlcPack& pack) { return pack.Type == type && pack.CurrentPlatform && !pack.Deleted; });
}

}  // namespace

void DlcManager::GetList() {
    const auto onReply = [this](const HttpResponseResult& /*result*/, const DlcPacksList* list) {
        UserPreferenceManager& preferences = Managers::Preferences();
        if (list) preferences.SetDlcList(*list);
        // Read back from the store rather than taken from the reply, so a failed request still
        // goes on with a list stored earlier. Only when there is neither does the request repeat.
        std::optional<DlcPacksList> known = preferences.DlcList();
        NoteTry(known.has_value(), Trouble::NoServer);
        if (known) {
            StartDownloads(std::move(*known));
        } else {
            Invoke(&DlcManager::GetList, kListRetryDelay);
        }
    };
    Managers::Http().GetDLCList({*this, onReply});
}

void DlcManager::StartDownloads(DlcPacksList list) {
    _dlcPacksList = std::move(list);
    // Both lists are copies. Bundles loaded later are set in them and not in _dlcPacksList, so a
    // pack from GetDlcPack has no bundle from this download.
    _smilesPacks = PacksToDownload(_dlcPacksList, "smiles");
    _virtualGiftsPacks = PacksToDownload(_dlcPacksList, "virtual_gifts");
    _packsCount = CountOf(_smilesPacks) + CountOf(_virtualGiftsPacks);
    _isDone = false;
    DownloadSmiles();
}

void DlcManager::DownloadSmiles() {
    StopAllRoutines();
    // FinishGifts is a delayed call, not a routine, so it is cancelled by itself. Left pending, it
    // would report the end while the new run is still loading.
    CancelInvoke(&DlcManager::FinishGifts);
    _currentPack = 0;
    StartRoutine(DownloadAll());
}

void DlcManager::DownloadVirtualGifts() {
    StopAllRoutines();
    CancelInvoke(&DlcManager::FinishGifts);
    // The count goes on after the smile packs: with 3 of them, the first gift pack becomes number
    // 4 once DownloadPacks adds one.
    _currentPack = CountOf(_smilesPacks);
    StartRoutine(DownloadGifts());
}

Routine DlcManager::DownloadAll() {
    co_await DownloadPacks(_smilesPacks);
    Smiles.emplace().Init(_smilesPacks);
    log::Info("DownloadSmilesFinished!  (Smiles != null): True");
    co_await DownloadGifts();
}

Routine DlcManager::DownloadGifts() {
    co_await DownloadPacks(_virtualGiftsPacks);
    // A delayed call runs before the routines of its frame, so the start screen sees the end in the frame it comes.
    Invoke(&DlcManager::FinishGifts, kPauseBetweenPacks);
}

void DlcManager::FinishGifts() {
    Gifts.emplace().Init(_virtualGiftsPacks);
    // Works from the full list, so the file of a pack marked deleted stays for as long as the pack
    // is listed.
    BundleCache::KeepOnly(_dlcPacksList);
    Finished();
    log::Info("DownloadVirtualGiftsFinished!  (Gifts != null): True");
}

Routine DlcManager::DownloadPacks(std::vector<DlcPack>& packs) {
    for (DlcPack& pack : packs) {
        ++_currentPack;
        _totalKBytes = static_cast<float>(pack.CurrentPlatform->Size);
        pack.AssetBundle = BundleCache::Load(*pack.CurrentPlatform);
        // A pack found in the cache skips this loop. Otherwise it repeats until a bundle opens,
        // and the packs after it wait.
        while (!pack.AssetBundle) {
            co_await DownloadBundle(pack);
            NoteTry(pack.AssetBundle != nullptr, Trouble::DownloadFails);
            if (!pack.AssetBundle) co_await Seconds{kPackRetryDelay};
        }
        _currentPackProgress = 1;
        co_await Seconds{kPauseBetweenPacks};
    }
}

Routine DlcManager::DownloadBundle(DlcPack& pack) {
    Object download;  // its callbacks end with this routine
    std::optional<HttpResponse> response;
    _currentPackProgress = 0;
    // The reply is written to a local of this routine, so the callbacks are tied to the local
    // object: one that outlived the routine would write to a dead variable.
    App().Get<HttpTransport>().Send({.Url = pack.CurrentPlatform->Uri,
                                     .Timeout = kDownloadTimeout,
                                     .MostBytes = kLargestPack,
                                     .OnProgress = {download, [this](float share) { _currentPackProgress = share; }}},
                                    {download, [&response](const HttpResponse& reply) { response = reply; }});
    while (!response) co_await NextFrame{};

    _currentPackProgress = 0;
    if (!response->IsOk()) {
        log::Error("Content pack {} could not be downloaded (status {})", pack.Codename, response->Status);
        co_return;
    }
    pack.AssetBundle = BundleCache::Store(*pack.CurrentPlatform, response->Body);
    if (!pack.AssetBundle) log::Error("Content pack {} is damaged or has the wrong checksum", pack.Codename);
}

void DlcManager::NoteTry(bool succeeded, Trouble trouble) {
    // List requests and pack downloads share this count. After one failure Waiting still gives
    // None, after the second in a row it gives the trouble, and a success sets the count back to
    // 0.
    _failedTries = succeeded ? 0 : _failedTries + 1;
    _trouble = trouble;
}

DlcManager::Trouble DlcManager::Waiting() const {
    return _failedTries >= kFailuresToTell ? _trouble : Trouble::None;
}

void DlcManager::Finished() {
    _currentPackProgress = 1;
    _isDone = true;
}

float DlcManager::Progress() const {
    if (_packsCount == 0) return 1;
    // With 4 packs and the second half loaded, this is (1 + 0.5) / 4 = 0.375. Before the first
    // pack _currentPack is 0 and the sum can be negative, which the clamp turns into 0.
    return Clamp01((static_cast<float>(_currentPack - 1) + _currentPackProgress) / static_cast<float>(_packsCount));
}

const DlcPack* DlcManager::GetDlcPack(std::string_view id) const {
    return FindBy(_dlcPacksList.List, &DlcPack::Id, id);
}

std::string DlcManager::GetNameLocalized(const CatalogueEntry& entry) {
    return ProductListManager::GetNameLocalized(entry);
}

}  // namespace tavik
