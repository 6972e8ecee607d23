/*
 * Switches scenes directly or through a task with no delay; either request first cancels a load
 * still waiting, so the latest one wins.
 */
#include "core/scenes/TScenesManager.h"

#include "core/Managers.h"

namespace tavik {

void TScenesManager::LoadScene(std::string_view name) {
    _pendingLoad.Cancel();
    App().LoadScene(name);
}

void TScenesManager::LoadAsyncScene(std::string_view name) {
    _pendingLoad.Cancel();
    // The task owns a copy of the name, since the caller's text may be gone when it runs.
    _pendingLoad = Invoke([name = std::string(name)] { App().LoadScene(name); }, 0);
}

void LoadScene::Load() {
    Managers::Scenes().LoadScene(SceneName);
}

}  // namespace tavik
