#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Routine.h"

namespace tavik::MethodExtensionForComponentTransform {

template <class T>
T& GetOrAddComponent(const Component& component) {
    return component.Owner().GetOrAdd<T>();
}

inline Routine WaitAndDo(float time, std::function<void()> action) {
    co_await Seconds{time};
    action();
}

/// Unlike `Component::Invoke`, the wait ends without the call when the node is deactivated.
inline Task StartDelayed(Component& behaviour, std::function<void()> action, float delay) {
    return behaviour.StartRoutine(WaitAndDo(delay, std::move(action)));
}

}  // namespace tavik::MethodExtensionForComponentTransform
