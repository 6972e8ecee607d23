/*
 * Builds keyframed motion and shows it on a node. Curves become tracks, each pairing a path with a
 * function that poses the node there at a given time, and every key or event can extend the clip's
 * length. On turns tracks and events into one tween that runs through that length. ClipPlayer
 * looks clips up by name and holds the tween being shown, so that it can be stopped.
 */
#include "engine/motion/Clip.h"

#include <array>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/motion/Tweens.h"

namespace tavik {

Clip& Clip::Animate(std::string path, Curve curve, Setter set) {
    _length = std::max(_length, curve.EndTime());
    _tracks.push_back({std::move(path), [curve = std::move(curve), set = std::move(set)](Node& node, float time) {
                           set(node, curve(time));
                       }});
    return *this;
}

Clip& Clip::AnimateRotation(std::string path, const std::vector<RotationKey>& keys) {
    std::array<Curve, 4> curves;
    Quat previous;
    // The keys must be in order of time. AddKey would sort them, but each sign is chosen against
    // the key before it in this list.
    for (const auto& [time, angles] : keys) {
        Quat q = Quat::Euler(angles);
        // q and -q are one rotation; the one nearer the previous key takes the short way there.
        const float likeness = q.x * previous.x + q.y * previous.y + q.z * previous.z + q.w * previous.w;
        // Near a likeness of 0 both ways are equally long, and the small margin keeps rounding
        // from deciding the sign.
        if (likeness < -1e-4f) q = {-q.x, -q.y, -q.z, -q.w};
        previous = q;

        const std::array values{q.x, q.y, q.z, q.w};
        for (std::size_t i = 0; i < curves.size(); ++i) curves[i].AddKey({time, values[i]});
        _length = std::max(_length, time);
    }
    _tracks.push_back({std::move(path), [curves](Node& node, float time) {
                           const Quat q{curves[0](time), curves[1](time), curves[2](time), curves[3](time)};
                           // The four curves run independently, so between keys they do not give a
                           // unit quaternion. Halfway from (0, 0, 0, 1) to (0, 0, 1, 0), z and w
                           // are both 0.5, a length of about 0.71.
                           node.SetLocalRotation(q.Normalized());
                       }});
    return *this;
}

Clip& Clip::AddEvent(float time, std::function<void()> callback) {
    _length = std::max(_length, time);
    _events.emplace_back(time, std::move(callback));
    return *this;
}

Tween Clip::On(Node& root) const {
    // The tween carries its own copy of the tracks, so later changes to the clip do not affect a
    // showing already made.
    const auto pose = [root = Ref(root), tracks = _tracks](float time) {
        for (const Track& track : tracks) {
            // Paths are looked up at every step, so nodes may come and go during the showing.
            if (Node* node = root ? root->Find(track.path) : nullptr) track.pose(*node, time);
        }
    };
    // The count must be linear, because its value is the time at which the curves are read; any
    // other ease would shift them against the events.
    const Tween showing = Chain(Count(0, _length, _length, pose).Ease(ease::Linear));
    for (const auto& [time, callback] : _events) showing.InsertCallback(time, callback);
    return showing;
}

void Clip::LocalX(Node& node, float value) {
    // Keeping the other coordinates lets separate tracks move the same node along x and y.
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({value, position.y, position.z});
}

void Clip::LocalY(Node& node, float value) {
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({position.x, value, position.z});
}

void Clip::UniformScale(Node& node, float value) {
    node.SetLocalScale(value);
}

void ClipPlayer::AddClip(std::string name, Clip clip) {
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

void ClipPlayer::Play(std::string_view name) {
    const auto clip = _clips.find(name);
    // With an unknown name, whatever is being shown carries on.
    if (clip == _clips.end()) return log::Error("{} has no clip \"{}\"", Owner().Path(), name);
    _showing = Component::Play(clip->second.On(Owner()));
}

}  // namespace tavik
