/*
 * Holds a chat panel back until its goods have arrived, then sets up its contents and tabs once.
 * Opening and closing are passed on to ChatAnim, and restoring goes through a delayed call that a
 * later Minimize can cancel.
 */
#include "chat/panels/ChatPanel.h"

#include "chat/panels/ChatAnimations.h"
#include "chat/pickers/DlcPackTabs.h"
#include "core/LiveTable.h"
#include "core/catalogue/ProductListManager.h"
#include "core/packs/DlcSpritesManager.h"
#include "engine/Node.h"

namespace tavik {
namespace {

constexpr float kRetrySeconds = 5;
constexpr float kRestoreDelay = 0.75f;

}  // namespace

void ChatPanel::UpdateOpenButton() {
    OpenButtonContainer->SetActive(!LiveTable::Instance()->IsSinglePlayer() && IsAllowed());
}

void ChatPanel::TryGetProducts() {
    // A direct call replaces the pending retry, so two never run side by side.
    CancelInvoke(&ChatPanel::TryGetProducts);
    if (!_goods.HasArrived()) {
        Invoke(&ChatPanel::TryGetProducts, kRetrySeconds);
        return;
    }
    // Goods with pictures also need at least one pack; goods without pictures go straight on.
    if (_initiated || (_goods.HasPictures() && _goods.Packs()->GetPacks().empty())) return;

    _initiated = true;
    // Comes before the tabs, whose callback fills the list or grid that is set up here.
    OnProductsLoaded();
    DlcPackTabs->Init(_goods.Tags(), {*this, &ChatPanel::TabChanged});
}

std::string ChatPanel::GetNameText(std::string_view codename) const {
    const ProductDescription* item = _initiated ? _goods.Find(codename) : nullptr;
    return item ? ProductListManager::GetNameLocalized(*item) : std::string();
}

void ChatPanel::Show() {
    if (!_initiated) return;
    ChatAnim->Show();
    DlcPackTabs->Show();
}

void ChatPanel::Hide() {
    ChatAnim->Hide();
}

void ChatPanel::HideImmediately() {
    ChatAnim->HideImmediately();
}

void ChatPanel::Minimize() {
    CancelInvoke(&ChatPanel::GoMaximize);
    ChatAnim->Minimize();
}

void ChatPanel::Maximize() {
    // A repeated call starts the 0.75 s over.
    CancelInvoke(&ChatPanel::GoMaximize);
    Invoke(&ChatPanel::GoMaximize, kRestoreDelay);
}

void ChatPanel::GoMaximize() {
    CancelInvoke(&ChatPanel::GoMaximize);
    ChatAnim->Maximize();
}

}  // namespace tavik
