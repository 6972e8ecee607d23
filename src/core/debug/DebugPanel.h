#pragma once

#include "engine/Component.h"

namespace tavik {

class Label;

/// Shows the game's version.
class ClientVersionLabel : public Component {
public:
    Ref<tavik::Label> Label;

    void Start() override;
};

/// Shows the server's version, asking until it is told.
class ServerVersionLabel : public Component {
public:
    Ref<tavik::Label> Label;

    void UpdateVersion();

    void Start() override { UpdateVersion(); }
};

/// Shows the developers' panel when the settings ask for it.
class DebugModeControl : public Component {
public:
    Ref<Node> Container;
    /// Starts the scene's loading screen into the game.
    Callback<> LaunchLoading;

    void StartSinglePlayerRegular() { LaunchLoading(); }

    void Start() override;
};

/// A small line with both versions.
Node& BuildVersionLabels(Node& parent);
/// The panel, at the bottom right of a canvas, with the vibration test.
DebugModeControl& BuildDebugPanel(Node& canvas);

}  // namespace tavik
