#pragma once

#include "core/ui/popups/PopupType.h"
#include "engine/Component.h"

namespace tavik {

/// Whether the player is signed in. If not, it opens the popup that says why.
bool CheckServerAccess();

/// What a button calls to open a popup. One that needs the server opens only for a player who is signed in.
class PopupShow : public Component {
public:
    PopupType type;

    explicit PopupShow(PopupType type) : type(type) {}

    void Show() const;
    void ShowImmediately() const;

private:
    bool MayOpen() const;
};

}  // namespace tavik
