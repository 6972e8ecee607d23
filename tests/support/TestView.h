#pragma once

#include "drive/Pilot.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"

namespace tavik {

/// An empty canvas and a player's hands, for testing a view without the game around it. A test that uses it links
/// `tavik_drive`. With a `TestGame`, pass `App()`, and the view has the services too.
class TestView : public Pilot {
public:
    explicit TestView(Vec2 size = Screen::kMenuUnits) : _own(std::make_unique<Application>()), _app(*_own) {
        Screen::Current().SetSize(size);
    }
    explicit TestView(Application& app) : _app(app) {}

    Node& Canvas() {
        if (!_canvas) _canvas = Use().Root().AddChild("Canvas").Add<tavik::Canvas>().Owner();
        return *_canvas;
    }

    Application& Use() override {
        _app.MakeCurrent();
        return _app;
    }

private:
    void StepFrame() override { _app.Step(Application::kFrameSeconds); }

    std::unique_ptr<Application> _own;
    Application& _app;
    Ref<Node> _canvas;
};

}  // namespace tavik
