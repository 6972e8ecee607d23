/*
 * Checks two keys on each update; U asks for a fresh game state and does nothing while no table is
 * live.
 */
#include "core/debug/InputManager.h"

#include "core/LiveTable.h"
#include "core/debug/TDebug.h"
#include "engine/input/Input.h"

namespace tavik {

void InputManager::Update() {
    const Input& input = Input::Current();
    if (input.WasKeyPressed("S")) TDebug::SaveGameLog();
    if (LiveTable* table = LiveTable::Instance(); table && input.WasKeyPressed("U")) table->GetUpdateGame();
}

}  // namespace tavik
