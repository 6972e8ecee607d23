#pragma once

#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Clip.h"

// What the clips of the older podium and its panels are made of.

namespace tavik::clips {

inline constexpr float kFadeSeconds = 0.25f;

inline void Active(Node& node, float value) {
    node.SetActive(value > 0);
}

/// A node that has faded out is inactive, so that it lets the pointer through.
inline void Opacity(Node& node, float value) {
    node.GetOrAdd<CanvasGroup>().SetAlpha(value);
    Active(node, value);
}

inline Clip FadeIn(std::string path) {
    return Clip().Animate(std::move(path), {{0, 0}, {kFadeSeconds, 1}}, Opacity);
}

inline Clip FadeOut(std::string path) {
    return Clip().Animate(std::move(path), {{0, 1}, {kFadeSeconds, 0}}, Opacity);
}

}  // namespace tavik::clips
