#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/draw/Sprite.h"

namespace tavik {

class Image;
class SpriteNormalizer;
struct HttpResponse;

struct ImgLoaderTask {
    enum class Source { Web, Package, Device };

    std::string Url;
    Ref<tavik::Image> Image;
    Ref<SpriteNormalizer> Normalizer;
    bool DisableCache = false;
    bool UseTransparentDefault = false;
    Source From = Source::Web;
};

/// Loads pictures into their views, one at a time and in the order they were asked for. A picture that cannot be had
/// shows as the default one: `ImagesLoader::Instance()->LoadImg(url, *Avatar)`.
class ImagesLoader : public Singleton<ImagesLoader> {
public:
    static constexpr std::string_view kTypeName = "ImagesLoader";

    Sprite DefaultTexture = Sprite::Art("defaults/default_texture");
    Sprite TransparentDefaultTexture = Sprite::Art("defaults/default_transparent_texture");

    /// An address without a scheme is on the game's server.
    static std::string AddressOf(const std::string& url);
    /// Nothing but http and https is ever fetched.
    void LoadImg(std::string_view url, Ref<SpriteNormalizer> normalizer, bool disableCache = false,
                 bool useTransparent = false);
    void LoadImg(std::string_view url, Ref<Image> image);

    // These two are for names that the game itself has made, never for one from the server.
    void LoadPackagedImg(std::string name, Ref<SpriteNormalizer> normalizer);
    void LoadDeviceImg(std::string path, Ref<SpriteNormalizer> normalizer);

private:
    /// The HTTP transport has no cache, and a scrolling list asks for the same pictures again and again.
    struct Recent {
        std::string url;
        Sprite picture;
        double freshUntil;
    };

    void Request(ImgLoaderTask task);
    void Enqueue(ImgLoaderTask task);
    /// Keeps earlier requests from writing into the task's target.
    void Supersede(const ImgLoaderTask& task);
    void ServeTasks();
    void Download();
    void OnDownloaded(const HttpResponse& response);
    Sprite FindRecent(const ImgLoaderTask& task) const;
    /// Shows the picture, or the default if there is none.
    void Deliver(const Sprite& picture) const;
    const Sprite& DefaultOf(bool transparent) const { return transparent ? TransparentDefaultTexture : DefaultTexture; }

    std::deque<ImgLoaderTask> _tasks;
    bool _isDownloadingNow = false;
    ImgLoaderTask _currentTask;
    std::deque<Recent> _recent;
};

}  // namespace tavik
