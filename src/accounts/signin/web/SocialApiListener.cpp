/*
 * Turns calls from the hosting page into events that game code can subscribe to. Most callbacks
 * hand their text to Pass or PassUnlessError, and that choice decides whether subscribers get to
 * see an error text. Awake stores the listener in the application's state, which is where
 * instance() finds it.
 */
#include "accounts/signin/web/SocialApiListener.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace tavik {
namespace {

// Logs only the label, so the page's text doesn't reach the log from here.
void Pass(std::string_view line, const SocialApiListener::TextEvent& event, const std::string& text) {
    log::Info("{}", line);
    event.Raise(text);
}

// The test is a case-sensitive prefix: "error 5" is noted in the log and dropped, while "no error"
// is raised.
void PassUnlessError(std::string_view line, const SocialApiListener::TextEvent& event, const std::string& text) {
    if (text.starts_with("error")) return log::Info("{} error", line);
    Pass(line, event, text);
}

}  // namespace

SocialApiListener* SocialApiListener::instance() {
    return App().State<Ref<SocialApiListener>>().Get();
}

void SocialApiListener::Awake() {
    // Destroys the whole node, not just this component, and returns before the stored reference is
    // replaced.
    if (instance()) return Owner().Destroy();
    App().State<Ref<SocialApiListener>>() = this;
    Owner().KeepAcrossScenes();
}

void SocialApiListener::OnReceivedLog(const std::string& text) {
    log::Info("onReceivedLog {}", text);
}

void SocialApiListener::OnAccessTokenInvalidated(const std::string& /*token*/) {
    log::Info("onAccessTokenInvalidated");
}

void SocialApiListener::OnReceivedFullOwnerInfo(const std::optional<std::string>& text) {
    // A null text ends here, which the dereferences below rely on.
    if (!text) return log::Info("OnReceivedFullOwnerInfo is null");
    // The page's own words about the player stay out of the log.
    log::Info("OnReceivedFullOwnerInfo");
    if (!text->starts_with("error")) onReceivedFullOwnerInfoEventHandler.Raise(*text);
}

void SocialApiListener::OnUserPassedAuthorization(const std::string& text) {
    Pass("onUserPassedAuthorization", onUserPassedAuthorisationEventHandler, text);
}

void SocialApiListener::OnErrorAuthorization(const std::string& text) {
    Pass("onErrorAuthorization ", onErrorAuthorisationEventHandler, text);
}

void SocialApiListener::OnGroupJoinVkgames(const std::string& text) {
    // __func__ is the method's bare name, so renaming the method also changes the log line.
    Pass(__func__, onGroupJoinVkgamesEventHandler, text);
}

void SocialApiListener::OnGroupJoinPollwick(const std::string& text) {
    Pass(__func__, onGroupJoinPollwickEventHandler, text);
}

void SocialApiListener::OnFriendsListReceived(const std::string& text) {
    PassUnlessError(__func__, friendsListReceived, text);
}

void SocialApiListener::OnReceivedFriendsForInvite(const std::string& text) {
    PassUnlessError(__func__, onReceivedFriendsForInviteEventHandler, text);
}

void SocialApiListener::OnReceivedFriendsForRequest(const std::string& text) {
    PassUnlessError(__func__, onReceivedFriendsForRequestEventHandler, text);
}

void SocialApiListener::OnReceivedSendRequest(const std::string& text) {
    // Unlike the friends lists, a reply that starts with "error" still reaches the subscribers
    // here.
    Pass(__func__, onReceivedSendRequestEventHandler, text);
}

void SocialApiListener::OnWallShare(const std::string& text) {
    PassUnlessError(__func__, OnWallShared, text);
}

}  // namespace tavik
