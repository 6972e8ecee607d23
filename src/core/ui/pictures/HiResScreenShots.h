#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

class Picture;

/// Photographs a part of the scene, with some nodes shown for the purpose, into the device's gallery.
class HiResScreenShots : public Component {
public:
    /// The subtree that is photographed; without one, the whole screen.
    Ref<Node> cameraForScrenShots;
    /// Active only while the shot is taken.
    std::vector<Ref<Node>> targetObjects;
    bool useMaxHeight = true;
    float maxHeight = 520;
    /// The part of the frame that is kept, as fractions from its bottom left corner.
    float areaX = 0, areaY = 0, areaWidth = 1, areaHeight = 1;
    /// Keeps the middle of the frame only, `cutWidhtCoeff` times as wide as it is high.
    bool cutWidht = false;
    float cutWidhtCoeff = 1;
    /// Whether the picture reached the gallery.
    Event<bool> Saved;

    /// Takes it when the frame has been laid out.
    void TakeHiResShot(std::string localPatch);
    std::filesystem::path ScreenShotPatch(int width, int height) const;

    void OnAdded() override;

private:
    void Shoot();
    Picture Photograph();
    void ShowTargets(bool shown) const;

    float resWidth = 1136;
    float resHeight = 640;
    bool takeHiResShot = false;
    std::string _localPatch = "unname.png";
};

/// Finds the screenshot component of its node.
class TakeScreenshot : public Component {
public:
    Ref<tavik::HiResScreenShots> HiResScreenShots;

    void Start() override;
};

}  // namespace tavik
