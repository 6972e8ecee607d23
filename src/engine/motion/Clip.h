#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

/// Keyframed curves on a node and its descendants, with timed events. A path that names no node is skipped.
class Clip {
public:
    using Setter = std::function<void(Node& node, float value)>;
    struct RotationKey {
        float Time;
        Vec3 EulerAngles;
    };

    Clip& Animate(std::string path, Curve curve, Setter set);
    /// The local rotation, as one level-ended curve for each component of its quaternion.
    Clip& AnimateRotation(std::string path, const std::vector<RotationKey>& keys);
    Clip& AddEvent(float time, std::function<void()> callback);

    /// The time of the last key or event.
    float Length() const { return _length; }
    /// One showing of the clip on `root`.
    Tween On(Node& root) const;

    static void LocalX(Node& node, float value);
    static void LocalY(Node& node, float value);
    static void UniformScale(Node& node, float value);

private:
    struct Track {
        std::string path;
        std::function<void(Node& node, float time)> pose;
    };

    std::vector<Track> _tracks;
    std::vector<std::pair<float, std::function<void()>>> _events;
    float _length = 0;
};

/// Plays one named clip at a time on its node.
class ClipPlayer : public Component {
public:
    /// Replaces any clip of that name.
    void AddClip(std::string name, Clip clip);
    void Play(std::string_view name);
    void Stop() { _showing.Kill(); }
    bool IsPlaying() const { return _showing.IsPlaying(); }

    void OnDisable() override { Stop(); }

private:
    std::map<std::string, Clip, std::less<>> _clips;
    Sequence _showing;
};

}  // namespace tavik
