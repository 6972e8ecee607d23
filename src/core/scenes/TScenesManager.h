#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tavik {

namespace scenes {
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kAuthorization = "legacy authorization";
inline constexpr std::string_view kMainMenu = "legacy main menu";
inline constexpr std::string_view kGamePlay = "legacy game play";
inline constexpr std::string_view kServerUnavailable = "legacy server unavailable";
}  // namespace scenes

/// Switches between the game's scenes.
class TScenesManager : public Component {
public:
    void Init() {}
    /// The scene is replaced at the end of this frame.
    void LoadScene(std::string_view name);
    /// Lets this frame be shown first.
    void LoadAsyncScene(std::string_view name);

private:
    Task _pendingLoad;
};

/// For a button that opens a scene.
class LoadScene : public Component {
public:
    std::string SceneName;

    void Load();
};

}  // namespace tavik
