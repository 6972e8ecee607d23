#pragma once

#include "core/ui/popups/PopupAnim.h"
#include "engine/Node.h"

namespace tavik {

/// No animation and no sound: the popup is there or it is not.
class ImmediatelyPopupAnim : public PopupAnim {
public:
    /// May be empty.
    Ref<Node> Blackout;
    Ref<Node> Content;

    void ShowImmediately() override { SetShown(true); }
    using PopupAnim::Show;
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void HideImmediately() override { SetShown(false); }

private:
    void SetShown(bool shown) {
        if (Blackout) Blackout->SetActive(shown);
        Content->SetActive(shown);
    }
};

}  // namespace tavik
