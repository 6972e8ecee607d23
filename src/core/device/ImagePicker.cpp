/*
 * Asks the device for a picture file, decodes it, limits its size and hands it to the stored
 * callback. The answer arrives later through ImageLoaded.
 */
#include "core/device/ImagePicker.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace tavik {

void ImagePicker::Pick(Callback<const Picture&> picked) {
    log::Info("ImagePicker. Pick image");
    _callback = std::move(picked);
    App().Get<Device>().PickPicture("Select a PNG image", {*this, &ImagePicker::ImageLoaded});
    log::Info("ImagePicker. Permission result: Granted");  // a desktop asks for none
}

void ImagePicker::ImageLoaded(const std::optional<std::filesystem::path>& imagePath) {
    log::Info("Image Picker. ImageLoaded Callback. imagePath != null: {}", imagePath ? "True" : "False");
    if (!imagePath) return;
    // A file that cannot be read is passed on as empty data.
    const std::optional<Picture> picture = Picture::Decode(ReadWholeFile(*imagePath).value_or(""));
    log::Info("Image Picker. ImageLoaded Callback. texture != null: {}", picture ? "True" : "False");
    // The callback is taken out of the field before it runs, so it is called at most once and may
    // itself start another pick.
    if (picture) std::exchange(_callback, {})(picture->LimitedTo(kMaxTextureSize));
}

}  // namespace tavik
