#pragma once

#include <string>

#include "engine/Component.h"

namespace tavik {

class MenuAnimator;

/// The two ways to a custom room in the game selection. Only a paid profile may create one.
class RoomMenu : public Component {
public:
    Ref<Node> ButtonPrepareRoom;
    /// Takes its place for everyone else, and points the way to the store.
    Ref<Node> FakeButtonPrepareRoom;
    Ref<tavik::MenuAnimator> MenuAnimator;

    void CreateRoom();
    void JoinRoom();
    void ProductPurchased(bool success, int code, const std::string& productId);
    void SetRoomButtonEnabled() { AllowCreating(true); }

    void OnEnable() override;
    void Start() override;

private:
    void AllowCreating(bool allowed);
};

}  // namespace tavik
