#pragma once

#include "core/ui/popups/PopupArgs.h"
#include "engine/Component.h"
#include "records/TSession.h"

// What a player sees when an account has been carried over from the earlier game.
namespace tavik {

class Image;
class Label;
class SpriteNormalizer;
struct HttpResponseResult;

struct ChangeCurrencyArgs : PopupArgs {
    /// The reply to the sign-in that carried the account over.
    TSession Session;
};

/// Shows the account, and offers to link a platform to it on the way to the main menu.
class TransferSuccessLogic : public Component {
public:
    Ref<SpriteNormalizer> Avatar;
    Ref<Image> LeagueImg;
    Ref<Label> UsernameLabel, RatingLabel, LeagueLabel;
    /// The sets of link buttons for the two kinds of phone. This build shows the second; the first may be empty.
    Ref<Node> IOSButtons, AndroidButtons;
    /// May be empty.
    Ref<Node> UIBlock;

    void Show(PopupInfo info);
    void Hide();
    void OnClickClose();

private:
    void OnAppend(const HttpResponseResult& result);
};

/// Shows once, in the main menu, how the old coins and chips became chips.
class ChangeCurrencyLogic : public Component {
public:
    Ref<Label> CoinsLegacy, ChipsLegacy, ChipsTotal;

    void Show(PopupInfo info);
    void ClickOk();

    void Start() override;
};

TransferSuccessLogic& BuildTransferPopup(Node& canvas);
ChangeCurrencyLogic& BuildChangeCurrencyPopup(Node& canvas);

}  // namespace tavik
