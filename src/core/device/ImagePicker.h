#pragma once

#include <filesystem>
#include <optional>

#include "engine/Component.h"
#include "platform/graphics/Picture.h"

namespace tavik {

/// Lets the player choose a picture on the device.
class ImagePicker : public Component {
public:
    static constexpr int kMaxTextureSize = 1024;

    void Init() {}
    /// No call comes when the player cancels or the file is no picture. Only the latest callback is kept.
    void Pick(Callback<const Picture&> picked);

private:
    void ImageLoaded(const std::optional<std::filesystem::path>& imagePath);

    Callback<const Picture&> _callback;
};

}  // namespace tavik
