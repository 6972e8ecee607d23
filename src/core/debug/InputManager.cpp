#include "core/debug/InputManager.h"

#include "core/LiveTable.h"
#include "core/debug/TDebug.h"
#include "engine/draw/Screen.h"

namespace tavik {

void InputManager::Awake() {
    Screen::Current().Input.Subscribe(*this, &InputManager::OnInput);
}

void InputManager::OnInput(const InputEvent& event) {
    if (event.Type != InputEvent::Kind::Key) return;
    if (event.Text == "S") TDebug::SaveGameLog();
    if (LiveTable* table = LiveTable::Instance(); table && event.Text == "U") table->GetUpdateGame();
}

}  // namespace tavik
