/*
 * Shows profiles and pictures and lets players change their own name, country, picture and
 * switches. CheckName and CheckPicture give a refusal or nothing and change no account, while
 * TakePicture stores without checking, so a check has to come first. These three are outside the
 * unnamed namespace because signing up uses them too. An uploaded picture is kept in the account
 * as Base64 and served again by ReadPicture.
 */
#include "base/StringExtended.h"
#include "devserver/accounts/Profile.h"
#include "devserver/routes/Routes.h"
#include "platform/storage/Zip.h"

namespace tavik::devserver {
namespace {

// Compared with the length after DecodeUtf8, not with the number of bytes, so letters that take
// several bytes do not shorten the limit.
constexpr std::size_t kLongestName = 32;
/// Stands in for a list of forbidden words.
constexpr std::string_view kForbiddenWord = "admin";
// This is 4 x 1,048,576 = 4,194,304 bytes, and a file of just that size is still accepted.
constexpr std::size_t kLargestPicture = 4 << 20;

/// Empty for anything but a PNG or a JPEG.
std::string_view PictureTypeOf(std::string_view bytes) {
    // Only the opening signature bytes decide; the file's name and declared type play no part.
    return bytes.starts_with("\x89PNG") ? "image/png" : bytes.starts_with("\xFF\xD8\xFF") ? "image/jpeg" : "";
}

Response ReadProfile(const Call& call, Account& me) {
    // Without an "id" the caller's own profile is shown.
    Account* account = call.Fields.Has("id") ? call.State.Players.Find(call.Fields.Int("id")) : &me;
    if (!account) return Response::NotFound();
    account->DropExpired(call.State.Now());
    return Response::Data(FullProfile(call.State.Players, *account, me));
}

Response ReadShortProfile(const Call& call) {
    const Account* account = call.State.Players.Find(call.Fields.Int("id"));
    return account ? Response::Data(ShortProfile(*account)) : Response::NotFound();
}

Response ReadPicture(const Call& call) {
    const Account* account = call.State.Players.Find(call.Fields.Int("id"));
    // An account whose avatar is an outside address has no bytes stored here and gets a 404.
    if (!account || account->Picture.empty()) return Response::NotFound();
    Bytes picture = StringExtended::Base64Decode(account->Picture).value_or("");
    // The type must be found before the bytes are moved into the response. It views a literal, so
    // it stays valid after the move.
    const auto type = PictureTypeOf(picture);
    return {type, std::move(picture)};
}

/// A new guest's choice of name and picture, which does not use up the free change of name.
Response ConfirmProfile(const Call& call, Account& me) {
    // Name and picture are both checked before either is stored, so a refused picture does not
    // leave a half-changed profile. A picture is optional here, and one given only as an address
    // is not taken.
    if (auto refusal = CheckName(call)) return *refusal;
    if (call.Fields.File()) {
        if (auto refusal = CheckPicture(call)) return *refusal;
        TakePicture(call, me);
    }
    me.Name = Trim(call.Fields.Text("username"));
    return Response::Done();
}

Response SetName(const Call& call, Account& me) {
    if (auto refusal = CheckName(call)) return *refusal;
    // The first change is free and sets the count to 1, which blocks the next. The name is checked
    // earlier, so a rejected name does not use up the free change.
    if (me.NameChanges > 0) return Response::Refusal("another change of name must be bought");
    me.Name = Trim(call.Fields.Text("username"));
    ++me.NameChanges;
    return Response::Done();
}

Response SetCountry(const Call& call, Account& me) {
    const std::string code = call.Fields.Text("country");
    // Only the length is tested: "FRA" passes and "FR" does not.
    if (code.size() != 3) return Response::Refusal("no such country");
    me.Country = code;
    return Response::Done();
}

Response SetPicture(const Call& call, Account& me) {
    if (auto refusal = CheckPicture(call)) return *refusal;
    TakePicture(call, me);
    return Response::Done();
}

// Makes a handler that sets one flag of the account. With a fixed value the request's "value" has
// no effect, which lets the delete and recover routes share one field: deleting only marks the
// account, and recovering clears the mark.
Routes::PlayerHandler Switch(bool Account::*setting, std::optional<bool> fixedValue = {}) {
    return [=](const Call& call, Account& me) {
        me.*setting = fixedValue.value_or(call.Fields.Flag("value"));
        return Response::Done();
    };
}

}  // namespace

std::optional<Response> CheckName(const Call& call) {
    // The lower-case copy is for the test alone; callers store the name as it was typed, trimmed.
    // The forbidden word is found anywhere and in any case, so "SysAdmin" is refused.
    const std::string name = ToLower(Trim(call.Fields.Text("username")));
    if (!name.empty() && DecodeUtf8(name).size() <= kLongestName && !Contains(name, kForbiddenWord)) return {};
    return Response::Refusal("name rejected", ErrorCode::NameRejected);
}

std::optional<Response> CheckPicture(const Call& call) {
    const auto& file = call.Fields.File();
    const std::string address = call.Fields.Text("avatar");
    // An uploaded file takes precedence and the "avatar" address is then not looked at. A call
    // with neither is refused, because a missing address has no http or https prefix.
    const bool isGood = file ? file->size() <= kLargestPicture && !PictureTypeOf(*file).empty()
                             : address.starts_with("http://") || address.starts_with("https://");
    if (isGood) return {};
    return Response::Refusal("picture rejected", ErrorCode::PictureRejected);
}

// Picture and Avatar are written together each time, so bytes from an earlier upload do not
// outlive a change to an outside address.
void TakePicture(const Call& call, Account& account) {
    const auto& file = call.Fields.File();
    account.Picture = StringExtended::Base64Encode(file.value_or(""));
    // The checksum gives a new picture a new address, past the clients' caches.
    account.Avatar = file ? fmt::format("/avatar?id={}&v={}", account.Id, Crc32(*file)) : call.Fields.Text("avatar");
}

void AddProfileRoutes(Routes& routes) {
    routes.SignedIn("GET /api/users/rating", ReadProfile);
    routes.Open("GET /api/users/rating_light", ReadShortProfile);
    routes.Open("GET /avatar", ReadPicture);
    routes.SignedIn("POST /api/users/profile", ConfirmProfile);
    routes.SignedIn("POST /api/users/username", SetName);
    routes.SignedIn("POST /api/users/country", SetCountry);
    routes.SignedIn("POST /api/users/avatar", SetPicture);
    routes.SignedIn("POST /api/users/delete", Switch(&Account::Deleted, true));
    routes.SignedIn("POST /api/users/recover", Switch(&Account::Deleted, false));
    routes.SignedIn("POST /api/users/game_chat", Switch(&Account::AllowsChat));
    routes.SignedIn("POST /api/users/virtual_gifts", Switch(&Account::AllowsGifts));
    routes.SignedIn("POST /api/notifications/is_notifications_allowed", Switch(&Account::AllowsNotifications));

    // Nothing here sends notifications, reads reports or follows advertisements, so these are only acknowledged.
    for (const std::string path :
         {"users/locale", "notifications/add_fcm", "notifications/is_invite_game_allowed",
          "notifications/is_friends_allowed", "notifications/is_messages_allowed", "purchase/adid"}) {
        routes.SignedIn("POST /api/" + path, [](const Call&, Account&) { return Response::Done(); });
    }
    routes.Open("POST /api/reports/avatar", [](const Call&) { return Response::Done(); });
}

}  // namespace tavik::devserver
