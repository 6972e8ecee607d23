#pragma once

#include <string>
#include <string_view>

#include "chat/ChatGoods.h"
#include "engine/Component.h"

namespace tavik {

class ChatAnimations;
class DlcPackTabs;

/// What the phrase, smile and gift panels share: a button that opens them, a strip of tabs, and the wait for the
/// catalogue, before which they stay shut. A message that is sent is drawn only when it comes back from the server.
class ChatPanel : public Component {
public:
    Ref<Node> OpenButtonContainer;
    Ref<tavik::DlcPackTabs> DlcPackTabs;
    Ref<ChatAnimations> ChatAnim;

    /// Shows the button if the game is online and the player may send this kind of message.
    void UpdateOpenButton();
    void TryGetProducts();
    /// Empty for an item that is not known, or not yet.
    std::string GetNameText(std::string_view codename) const;

    void Show();
    void Hide();
    void HideImmediately();
    virtual void Minimize();
    /// After a pause, in which the player's own move can still be seen.
    void Maximize();
    void GoMaximize();

protected:
    explicit ChatPanel(ChatGoods goods) : _goods(goods) {}

    /// True for the first call only.
    bool IsFirstInit() { return !std::exchange(_tryInitiate, true); }

    virtual bool IsAllowed() const = 0;
    virtual void OnProductsLoaded() {}
    /// Null is the recent tab.
    virtual void TabChanged(const ChatTag* tag) = 0;

    ChatGoods _goods;
    bool _initiated = false;

private:
    bool _tryInitiate = false;
};

}  // namespace tavik
