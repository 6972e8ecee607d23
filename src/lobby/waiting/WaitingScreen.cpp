/*
 * Lifts the screen's canvas to the loading order and lets the animations decide when the game
 * scene loads and when the canvas is destroyed.
 */
#include "lobby/waiting/WaitingScreen.h"

#include "core/Managers.h"
#include "core/scenes/TScenesManager.h"
#include "engine/draw/Canvas.h"
#include "lobby/loading/LoadingScreens.h"
#include "lobby/waiting/HandOverAnimations.h"

namespace tavik {

void WaitingScreen::HandOver() {
    const auto load = [this] {
        Unsubscribe();
        // Without this the scene change would take the screen away in mid-animation.
        RootCanvas->Owner().KeepAcrossScenes();
        Managers::Scenes().LoadScene(scenes::kGamePlay);
    };
    RootCanvas->SetOrder(kLoadingOrder);
    Animations->ShowLoading({*this, load}, {*this, [this] { RootCanvas->Owner().Destroy(); }});
}

}  // namespace tavik
