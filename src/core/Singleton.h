#pragma once

#include <string_view>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Node.h"

namespace tavik {

/// Base of a component that an application has one of. `T` names itself in `kTypeName`.
template <class T>
class Singleton : public Component {
public:
    /// Found in the scene, or else made to survive scene changes. Null once it has been destroyed, so that nothing
    /// brings it back while the application shuts down.
    static T* Instance() {
        State& state = App().State<State>();
        if (!state.found) {
            state.instance = FindOrCreate();
            state.found = true;
        } else if (!state.instance) {
            log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                T::kTypeName);
        }
        return state.instance.Get();
    }

private:
    struct State {
        Ref<T> instance;
        bool found = false;
    };

    static T& FindOrCreate() {
        const DebugLog& debug = DebugLog::Instance();
        const std::vector<T*> placed = App().Root().GetAllInChildren<T>();
        if (placed.empty()) {
            Node& node = App().Root().AddChild(fmt::format("(singleton) {}", T::kTypeName));
            node.KeepAcrossScenes();
            debug.Log(fmt::format("[Singleton] An instance of {} was created to survive scene changes.", T::kTypeName));
            return node.Add<T>();
        }
        if (placed.size() > 1) {
            debug.LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        } else {
            debug.Log("[Singleton] Using instance already created: " + placed.front()->Owner().Name());
        }
        return *placed.front();
    }
};

}  // namespace tavik
