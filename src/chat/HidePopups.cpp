/*
 * Closes, minimises and restores the chat panels together with the gift dialog, which is not among
 * Panels() and so gets its own line beside the loops. Opening a panel goes through HideChatsBut
 * first, which closes the others. The first instance added registers itself in the application's
 * state, where Instance() finds it.
 */
#include "chat/HidePopups.h"

#include <limits>

#include "chat/panels/ChatAnimations.h"
#include "chat/panels/ChatGifts.h"
#include "chat/panels/ChatPhrases.h"
#include "chat/panels/ChatSmiles.h"
#include "chat/panels/ChatUserGift.h"
#include "core/ui/popups/PopupController.h"
#include "engine/Application.h"

namespace tavik {
namespace {

bool Covers(const ChatAnimations& panel) {
    return panel.IsOpen() && !panel.IsMinimized();
}

}  // namespace

HidePopups* HidePopups::Instance() {
    return App().State<Ref<HidePopups>>().Get();
}

void HidePopups::OnAdded() {
    // A later instance does not replace the registered one, but it still subscribes below and
    // closes its own chats when Showing fires.
    if (!Instance()) App().State<Ref<HidePopups>>() = this;
    Popups().Showing.Subscribe(*this, &HidePopups::HideImmediatelyChats);
}

void HidePopups::HideImmediatelyWithBlurForPodium() {
    HideImmediatelyWithBlurForUserMissed();
    HideUserMissedBlock();
}

void HidePopups::HideImmediatelyWithBlurForUserMissed() {
    HideMenu();
    HideScoreView();
    HideImmediatelyChats();
}

bool HidePopups::IsCoveringTable() const {
    return Covers(*ChatUserGift->ChatAnimations) ||
           std::ranges::any_of(Panels(), [](const ChatPanel* panel) { return Covers(*panel->ChatAnim); });
}

void HidePopups::MinimizeChats() {
    MinimizeChatsShownBefore(std::numeric_limits<double>::infinity());
}

void HidePopups::MinimizeChatsShownBefore(double time) {
    for (ChatPanel* panel : Panels()) {
        // Strictly before: with `time` 40, a panel that came up at 35 is minimised, and one from
        // 40 or 42 stays. A closed panel may pass the test too, but ChatAnimations::Minimize
        // ignores it.
        if (panel->ChatAnim->ShownAt() < time) panel->Minimize();
    }
    if (ChatUserGift->ChatAnimations->ShownAt() < time) ChatUserGift->Minimize();
}

void HidePopups::MaximizeChats() {
    for (ChatPanel* panel : Panels()) panel->Maximize();
    // Restores at once, while the panels above wait out the delay in ChatPanel::Maximize.
    ChatUserGift->Maximize();
}

void HidePopups::ShowChatPhrases() {
    HideChatsBut(ChatPhrases.Get());
    ChatPhrases->Show();
}

void HidePopups::ShowSmiles() {
    HideChatsBut(ChatSmiles.Get());
    ChatSmiles->Show();
}

void HidePopups::ShowChatGifts() {
    HideChatsBut(ChatGifts.Get());
    ChatGifts->Show();
}

void HidePopups::ShowChatPhrases(std::string_view userId) {
    HideChatsBut(ChatPhrases.Get());
    ChatPhrases->Show(userId);
}

void HidePopups::ShowChatGifts(std::string_view userId) {
    HideChatsBut(ChatGifts.Get());
    ChatGifts->Show(userId);
}

void HidePopups::ShowMenu() {
    HideImmediatelyChats();
    OpenMenu();
}

std::array<ChatPanel*, 3> HidePopups::Panels() const {
    return {&*ChatPhrases, &*ChatSmiles, &*ChatGifts};
}

void HidePopups::HideChatsBut(const ChatPanel* kept) {
    for (ChatPanel* panel : Panels()) {
        // The kept panel stays as it is, so the Show that follows can restore a minimised one
        // instead of opening it anew.
        if (panel != kept) panel->HideImmediately();
    }
    ChatUserGift->HideImmediately();
}

}  // namespace tavik
