/*
 * Builds the HTTP requests that read versions and settings, open a session and link further logins
 * to an account. A typical method picks a path, wraps the caller's callback in Completion, chooses
 * kAnonymous or kBearer and hands the lot to SendGetRequest or SendPostRequest. The sign-in and
 * sign-up calls go out as kAnonymous and end in a SessionCallback, while VerifyToken and the
 * Append calls use kBearer and end in a ResultCallback. AuthParams is shared by all logins, and
 * each method reads only the members its own endpoint takes, so a caller fills in just those.
 */
#include "net/ApiPaths.h"
#include "net/HttpCompletion.h"
#include "net/HttpWrapper.h"
#include "records/AuthParams.h"
#include "records/ServerMeta.h"

namespace tavik {
namespace {

// SignUpVK and AppendVK share this body, so a change here reaches both endpoints.
HttpBody VkForm(const AuthParams& params) {
    HttpBody::Fields fields{{"access_token", params.AccessToken}};
    // The key is left out when there is no address, rather than sent blank: with AccessToken "t"
    // and an empty Email the form holds access_token alone.
    if (!params.Email.empty()) fields.emplace_back("email", params.Email);
    return HttpBody::OfForm(fields);
}

}  // namespace

void HttpWrapper::GetVersion(ReplyCallback<ServerVersion> callback) {
    SendGetRequest(Address(api::path_version), Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::GetLicenseTermsVersion(ReplyCallback<LicenseTermsVersionVersion> callback) {
    SendGetRequest(Address(api::path_license_terms_version), Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::GetClientSettings(ReplyCallback<ClientSettingsDTO> callback) {
    SendGetRequest(Address(api::path_settings), Completion(std::move(callback)), kAnonymous);
}

// The url is used exactly as given and does not go through Address, so the caller must pass a
// complete one and not a path.
void HttpWrapper::GetWebSettings(const std::string& url, ReplyCallback<WebSettingsDTO> callback) {
    SendGetRequest(url, Completion(std::move(callback)), kAnonymous);
}

void HttpWrapper::ResetPassword(const std::string&, const std::string&, ResultCallback) {}

void HttpWrapper::VerifyToken(ResultCallback callback) {
    SendPostRequest(Address(api::path_users_verify_token), Completion(std::move(callback)), kBearer);
}

// Password fills both password and password_confirmation, so the two can't differ on arrival;
// comparing what a user typed twice has to happen before this call. The avatar is passed beside
// the field list and not as one of its fields.
void HttpWrapper::SignUp(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"username", params.UserName},
                                      {"country", params.Country},
                                      {"email", params.Email},
                                      {"password", params.Password},
                                      {"password_confirmation", params.Password}},
                                     "avatar", params.Avatar));
}

void HttpWrapper::SignIn(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_in), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"email", params.Email}, {"password", params.Password}}));
}

// Sends the same two fields as SignIn and differs only in the path.
void HttpWrapper::AuthLegacy(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_auth_legacy), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"email", params.Email}, {"password", params.Password}}));
}

// Confirmation travels as sig here. Form values are text, hence std::to_string for ExpiredAt,
// while SignInIOSSub puts the value into JSON unconverted.
void HttpWrapper::SignUpIOSSub(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_ios_sub), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"username", params.UserName},
                                      {"expired_at", std::to_string(params.ExpiredAt)},
                                      {"sig", params.Confirmation},
                                      {"random_string", params.RandomString}},
                                     "avatar", params.Avatar));
}

// Identifies the account by ios_sub, which the sign-up does not send, and uses JSON where the
// sign-up uses a form.
void HttpWrapper::SignInIOSSub(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(
        Address(api::path_users_sign_in_ios_sub), Completion(std::move(callback)), kAnonymous,
        HttpBody::OfJson({{"ios_sub", params.IOSSub}, {"expired_at", params.ExpiredAt}, {"sig", params.Confirmation}}));
}

void HttpWrapper::SignInGPG(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_in_gpg), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfJson({{"id_token", params.IdToken}}));
}

// Takes a form although SignInGPG takes JSON, so the two bodies can't be swapped.
void HttpWrapper::SignUpGPG(const AuthParams& params, SessionCallback callback) {
    HttpBody::Fields fields{{"username", params.UserName}, {"id_token", params.IdToken}};
    // The avatar here is an address in a plain text field, added only when there is one.
    if (!params.AvatarURL.empty()) fields.emplace_back("avatar", params.AvatarURL);
    SendPostRequest(Address(api::path_users_sign_up_gpg), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm(fields));
}

void HttpWrapper::SignInFB(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_in_fb), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfJson({{"fb_id", params.SocialId}, {"access_token", params.AccessToken}}));
}

// Repeats the two credentials of SignInFB and adds the profile, but as a form instead of JSON.
// Unlike in SignUpGPG, AvatarURL is put in the list without a check for empty.
void HttpWrapper::SignUpFB(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_fb), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"fb_id", params.SocialId},
                                      {"access_token", params.AccessToken},
                                      {"username", params.UserName},
                                      {"avatar", params.AvatarURL}}));
}

// Two player ids are sent, SocialId as gc_id and SocialId2 as gc_team_player_id. Confirmation goes
// under identity, not under sig as in the iOS sub calls.
void HttpWrapper::SignUpGC(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_gc), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"gc_id", params.SocialId},
                                      {"gc_team_player_id", params.SocialId2},
                                      {"identity", params.Confirmation},
                                      {"username", params.UserName}},
                                     "avatar", params.Avatar));
}

// Posts to the same path as SignUpVK with another body: JSON with viewer_id and auth_key here, a
// form with an access token there. A change to that path constant affects both.
void HttpWrapper::SignUpWebGLVK(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_vk), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfJson({{"viewer_id", params.SocialId},
                                      {"auth_key", params.AuthKey},
                                      {"username", params.UserName},
                                      {"avatar", params.AvatarURL}}));
}

// Needs the same SocialId and AuthKey pair as SignUpWebGLVK, without the name and avatar.
void HttpWrapper::SignInWebGLVK(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_in_vk), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfJson({{"viewer_id", params.SocialId}, {"auth_key", params.AuthKey}}));
}

void HttpWrapper::SignUpVK(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_vk), Completion(std::move(callback)), kAnonymous, VkForm(params));
}

// SessionKey goes out under access_token_secret_key, and AppendOK must keep the same pair of
// names. No user name is sent.
void HttpWrapper::SignUpOK(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(
        Address(api::path_users_sign_up_ok), Completion(std::move(callback)), kAnonymous,
        HttpBody::OfForm({{"access_token", params.AccessToken}, {"access_token_secret_key", params.SessionKey}}));
}

void HttpWrapper::SignUpApple(const AuthParams& params, SessionCallback callback) {
    SendPostRequest(Address(api::path_users_sign_up_apple), Completion(std::move(callback)), kAnonymous,
                    HttpBody::OfForm({{"id_token", params.IdToken}, {"username", params.UserName}}));
}

// Sends only the id token, without the user name that SignUpApple adds, and answers with a result
// instead of a session.
void HttpWrapper::AppendApple(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(Address(api::path_users_append_apple), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"id_token", params.IdToken}}));
}

void HttpWrapper::AppendGPG(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(Address(api::path_users_append_gpg), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"id_token", params.IdToken}}));
}

// The form repeats the two credentials that SignInFB sends as JSON.
void HttpWrapper::AppendFB(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(Address(api::path_users_append_fb), Completion(std::move(callback)), kBearer,
                    HttpBody::OfForm({{"fb_id", params.SocialId}, {"access_token", params.AccessToken}}));
}

// Uses the same three credential names as SignUpGC, so a renamed key has to change in both places.
void HttpWrapper::AppendGC(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(
        Address(api::path_users_append_gc), Completion(std::move(callback)), kBearer,
        HttpBody::OfForm(
            {{"gc_id", params.SocialId}, {"gc_team_player_id", params.SocialId2}, {"identity", params.Confirmation}}));
}

// Differs from SignUpVK in the path, in kBearer and in the callback type; the body comes from the
// same helper.
void HttpWrapper::AppendVK(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(Address(api::path_users_append_vk), Completion(std::move(callback)), kBearer, VkForm(params));
}

void HttpWrapper::AppendOK(const AuthParams& params, ResultCallback callback) {
    SendPostRequest(
        Address(api::path_users_append_ok), Completion(std::move(callback)), kBearer,
        HttpBody::OfForm({{"access_token", params.AccessToken}, {"access_token_secret_key", params.SessionKey}}));
}

}  // namespace tavik
