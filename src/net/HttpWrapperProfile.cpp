/*
 * Sends the requests that read ratings and change a user's profile, avatar, permissions and
 * notification token. Each change is a POST with a small form that holds only the values it
 * concerns, so settings can be changed one at a time. Most changes use kBearer and carry no user
 * id of their own; ReportAvatar uses kAnonymous and names both users in its form. The methods keep
 * no local copy of what they send, so callers must update their own state from the callback.
 */
#include "engine/DebugLog.h"
#include "net/ApiPaths.h"
#include "net/HttpCompletion.h"
#include "net/HttpWrapper.h"
#include "records/UserRating.h"

namespace tavik {

// The id is optional and goes to Address with its key, which decides how a missing one shows in
// the query.
void HttpWrapper::GetRating(ReplyCallback<UserRating> callback, const std::optional<std::string>& userId) {
    SendGetRequest(Address(api::path_get_rating, "id", userId), Completion(std::move(callback)), kBearer);
}

// Takes the same arguments and gives the same reply type as GetRating, but goes out as kAnonymous,
// so it does not depend on a signed-in user.
void HttpWrapper::GetRatingLight(ReplyCallback<UserRating> callback, const std::optional<std::string>& userId) {
    SendGetRequest(Address(api::path_get_rating_light, "id", userId), Completion(std::move(callback)), kAnonymous);
}

// The name is part of every such request, even when only the picture changes, so the caller must
// pass the current one. The picture may be absent; to change it alone, use SetAvatar.
void HttpWrapper::UpdateProfile(const std::string& username, const std::optional<Bytes>& avatarData,
                                FlagCallback callback) {
    SendPostRequest(Address(api::path_profile), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"username", username}}, "avatar.png", avatarData));
}

void HttpWrapper::SetUsername(const std::string& username, FlagCallback callback) {
    SendPostRequest(Address(api::path_username), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"username", username}}));
}

void HttpWrapper::SetCountry(const std::string& country, FlagCallback callback) {
    SendPostRequest(Address(api::path_country), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"country", country}}));
}

void HttpWrapper::UpdateLocale(const std::string& locale, ResultCallback callback) {
    SendPostRequest(Address(api::path_users_locale), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"locale", locale}}));
}

// Sends the image itself, with no text fields beside it.
void HttpWrapper::SetAvatar(const Bytes& avatarData, FlagCallback callback) {
    SendPostRequest(Address(api::path_avatar), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({}, "avatar.png", avatarData));
}

// Posts to the same path as the overload for image data, but sends an address in the avatar field.
// The separate AvatarUri type keeps the two kinds of input apart at the call.
void HttpWrapper::SetAvatar(const AvatarUri& avatarUri, FlagCallback callback) {
    SendPostRequest(Address(api::path_avatar), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"avatar", avatarUri.Address}}));
}

// The form is empty, so nothing in the body says which profile is meant. RecoverProfile is its
// counterpart and is sent in the same way.
void HttpWrapper::DeleteProfile(FlagCallback callback) {
    SendPostRequest(Address(api::path_users_delete), Completion(std::move(callback)), kBearer, HttpBody::OfForm({}));
}

void HttpWrapper::RecoverProfile(FlagCallback callback) {
    SendPostRequest(Address(api::path_users_recover), Completion(std::move(callback)), kBearer, HttpBody::OfForm({}));
}

// The permission switches share one form, a single field named value, and differ only in the path.
// A wrong path constant would therefore change another setting without an error in the form.
void HttpWrapper::UpdateIsGameChatAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_game_chat_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

void HttpWrapper::UpdateIsVirtualGiftsAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_virtual_gifts_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

void HttpWrapper::AddDeviceTokenFCM(const std::string& registrationToken, ResultCallback callback) {
    SendPostRequest(Address(api::path_notif_add_fcm), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"registration_token", registrationToken}}));
}

void HttpWrapper::UpdateIsNotificationsAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_notifications_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

void HttpWrapper::UpdateIsInviteAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_invite_game_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

void HttpWrapper::UpdateIsFriendsAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_friends_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

void HttpWrapper::UpdateIsMessagesAllowed(bool value, ResultCallback callback) {
    SendPostRequest(Address(api::is_messages_allowed), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"value", Flag(value)}}));
}

// The reporter has to be given as userId, since the request goes out as kAnonymous. The order of
// the ids matters: the first becomes reporter_id, the second abuser_id.
void HttpWrapper::ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                               ResultCallback callback) {
    DebugLog::Instance().Log("HTTP ReportAvatar");
    SendPostRequest(
        Address(api::path_reports_avatar), Completion(std::move(callback)), kAnonymous,
        HttpBody::OfForm({{"reporter_id", userId}, {"abuser_id", otherUserId}, {"reporter_platform", platform}}));
}

}  // namespace tavik
