/*
 * Serves picture requests from a queue, one at a time. Packaged, device and recently fetched
 * pictures are handled within the loop of `ServeTasks`; a download leaves the loop, and
 * `OnDownloaded` enters it again. `_currentTask` holds the request being served and must stay in
 * place until its answer is delivered.
 */
#include "core/ui/pictures/ImagesLoader.h"

#include "base/Algorithms.h"
#include "base/Text.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/draw/Image.h"
#include "platform/Resources.h"
#include "platform/graphics/Picture.h"
#include "platform/net/HttpTransport.h"

namespace tavik {
namespace {

using Source = ImgLoaderTask::Source;

/// No view is larger, and a list of full-size photographs would fill the memory.
constexpr int kLongestSide = 1024;
constexpr float kTimeoutSeconds = 3;
constexpr std::size_t kMostRecent = 64;
constexpr double kFreshSeconds = 300;

Sprite Decode(std::string_view bytes) {
    const auto picture = Picture::Decode(bytes);
    return picture ? Sprite(picture->LimitedTo(kLongestSide)) : Sprite();
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// Either target may have gone while the picture was on its way. An empty sprite leaves the view as
// it is.
void Write(const ImgLoaderTask& task, const Sprite& texture) {
    if (!texture) return;
    if (task.Image) task.Image->SetSprite(texture);
    if (task.Normalizer) task.Normalizer->Normalize(texture);
}

}  // namespace

void ImagesLoader::LoadImg(std::string_view url, Ref<SpriteNormalizer> normalizer, bool disableCache,
                           bool useTransparent) {
    Request({std::string(url), nullptr, normalizer, disableCache, useTransparent});
}

void ImagesLoader::LoadImg(std::string_view url, Ref<Image> image) {
    Request({std::string(url), image});
}

void ImagesLoader::LoadPackagedImg(std::string name, Ref<SpriteNormalizer> normalizer) {
    // Goes past `Request`, which would put the server's host before the name.
    Enqueue({.Url = std::move(name), .Normalizer = normalizer, .From = Source::Package});
}

void ImagesLoader::LoadDeviceImg(std::string path, Ref<SpriteNormalizer> normalizer) {
    Enqueue({.Url = std::move(path), .Normalizer = normalizer, .From = Source::Device});
}

std::string ImagesLoader::AddressOf(const std::string& url) {
    return Contains(url, "https://") || Contains(url, "http://") ? url : Managers::Settings().Host() + url;
}

void ImagesLoader::Request(ImgLoaderTask task) {
    if (task.Url.empty() || task.Url == "null") {
        // Must come first, or an earlier request for the same view would later write over the
        // default.
        Supersede(task);
        return Write(task, DefaultOf(task.UseTransparentDefault || task.Image));
    }
    task.Url = AddressOf(task.Url);
    Enqueue(std::move(task));
}

void ImagesLoader::Enqueue(ImgLoaderTask task) {
    _tasks.push_back(std::move(task));
    // While a download is under way the task just waits; `OnDownloaded` gets to it.
    if (!_isDownloadingNow) ServeTasks();
}

void ImagesLoader::Supersede(const ImgLoaderTask& task) {
    const auto sharesTarget = [&task](const ImgLoaderTask& other) {
        return other.Image == task.Image && other.Normalizer == task.Normalizer;
    };
    std::erase_if(_tasks, sharesTarget);
    // A download in flight is not stopped. It loses its targets but keeps its address, under which
    // `OnDownloaded` still stores the picture.
    if (sharesTarget(_currentTask)) _currentTask = {_currentTask.Url};
}

void ImagesLoader::ServeTasks() {
    _isDownloadingNow = true;
    while (!_tasks.empty()) {
        _currentTask = std::move(_tasks.front());
        _tasks.pop_front();
        // The view went away while the task waited, so nothing is read or fetched for it.
        if (!_currentTask.Image && !_currentTask.Normalizer) continue;

        if (_currentTask.From == Source::Package) {
            // Unlike the other sources, a packaged picture that fails to decode leaves the view
            // unchanged, as `Write` puts in no default.
            Write(_currentTask, Decode(Resources::Read(_currentTask.Url).value_or("")));
        } else if (_currentTask.From == Source::Device) {
            Deliver(Decode(ReadWholeFile(_currentTask.Url).value_or("")));
        } else if (const Sprite recent = FindRecent(_currentTask)) {
            Deliver(recent);
        } else if (IsWebAddress(_currentTask.Url)) {
            // Leaves `_isDownloadingNow` set, so that new requests queue up instead of starting a
            // second loop.
            return Download();
        } else {
            // An address with a scheme only somewhere in its middle passes `AddressOf` unchanged
            // and ends here, with the default picture.
            Deliver({});
        }
    }
    _isDownloadingNow = false;
}

void ImagesLoader::Download() {
    HttpRequest request{.Url = _currentTask.Url, .ConnectTimeout = kTimeoutSeconds, .Timeout = kTimeoutSeconds};
    App().Get<HttpTransport>().Send(std::move(request), {*this, &ImagesLoader::OnDownloaded});
}

void ImagesLoader::OnDownloaded(const HttpResponse& response) {
    const Sprite picture = response.IsOk() ? Decode(response.Body) : Sprite();
    // Removes the stale entry even if the download failed. New entries go to the back, so the
    // front is the oldest and one removal below is enough to keep the limit.
    std::erase_if(_recent, [this](const Recent& recent) { return recent.url == _currentTask.Url; });
    if (picture) _recent.push_back({_currentTask.Url, picture, App().Time().RealTime() + kFreshSeconds});
    if (_recent.size() > kMostRecent) _recent.pop_front();
    // Must precede `ServeTasks`, which replaces `_currentTask`.
    Deliver(picture);
    ServeTasks();
}

Sprite ImagesLoader::FindRecent(const ImgLoaderTask& task) const {
    const Recent* recent = task.DisableCache ? nullptr : FindBy(_recent, &Recent::url, task.Url);
    // `DisableCache` skips only this lookup; the downloaded picture is still stored for others.
    return recent && App().Time().RealTime() < recent->freshUntil ? recent->picture : Sprite();
}

void ImagesLoader::Deliver(const Sprite& picture) const {
    Write(_currentTask, picture ? picture : DefaultOf(_currentTask.UseTransparentDefault));
}

}  // namespace tavik
