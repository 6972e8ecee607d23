/*
 * Takes a picture in two steps: a request shows the target nodes and sets a flag, and the end of
 * the frame captures, crops, hides the targets and saves. The outcome is raised through `Saved`,
 * whether it succeeded or not.
 */
#include "core/ui/pictures/HiResScreenShots.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolders.h"

namespace tavik {
namespace {

constexpr std::string_view kAlbum = "Tavik";

}  // namespace

void HiResScreenShots::TakeHiResShot(std::string localPatch) {
    SetActive(true);
    _localPatch = std::move(localPatch);
    // A second request before the frame ends replaces the path, and one picture is taken for both.
    takeHiResShot = true;
    ShowTargets(true);
}

std::filesystem::path HiResScreenShots::ScreenShotPatch(int, int) const {
    return App().Get<DataFolders>().Data / _localPatch;
}

void HiResScreenShots::OnAdded() {
    App().FrameEnded.Subscribe(*this, &HiResScreenShots::Shoot);
}

void HiResScreenShots::Shoot() {
    // Reads and clears the flag at once, so later frames do nothing until the next request.
    if (!std::exchange(takeHiResShot, false)) return;
    const std::string png = Photograph().EncodePng();
    ShowTargets(false);

    log::Info("Save screenshot");
    const bool saved = !png.empty() && App().Get<Device>().SaveToGallery(kAlbum, _localPatch, png);
    if (!saved) log::Error("HiResScreenShots HandleMediaSaveCallback error. path: {}", _localPatch);
    Saved.Raise(saved);
}

Picture HiResScreenShots::Photograph() {
    const Vec2 screen = Screen::Current().Size();
    // Keeps the screen's proportions: 1920 by 1080 at a height of 520 becomes about 924 by 520.
    resWidth = useMaxHeight ? screen.x * maxHeight / screen.y : screen.x;
    resHeight = useMaxHeight ? maxHeight : screen.y;
    if (cutWidht) {
        // Turns the wanted width into a share of the frame: 520 of 924 is about 0.56, which leaves
        // `areaX` at 0.22. This overwrites both public fields on each shot.
        areaWidth = std::min(resHeight * areaHeight * cutWidhtCoeff / resWidth, 1.0f);
        areaX = (1 - areaWidth) / 2;
    }

    const Picture frame = Display::Capture({resWidth, resHeight}, cameraForScrenShots.Get());
    if (frame.IsEmpty()) return {};
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    const int height = whole(resHeight * areaHeight);
    // `areaY` counts from the bottom but the crop from the top: with a height of 520, `areaY`
    // 0.125 and `areaHeight` 0.5, the top is 520 - 65 - 260 = 195.
    return frame.Cropped(whole(resWidth * areaX), frame.Height() - whole(resHeight * areaY) - height,
                         whole(resWidth * areaWidth), height);
}

void HiResScreenShots::ShowTargets(bool shown) const {
    for (const Ref<Node>& target : targetObjects) {
        if (target) target->SetActive(shown);
    }
}

void TakeScreenshot::Start() {
    // The member hides the class of the same name, hence the `tavik::`.
    HiResScreenShots = Owner().Get<tavik::HiResScreenShots>();
}

}  // namespace tavik
