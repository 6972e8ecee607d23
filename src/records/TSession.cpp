/*
 * Reads a sign-in reply into the session and writes the part of it that is stored.
 */
#include "records/TSession.h"

namespace tavik {

void TSession::Parse(const Json& reply) {
    const Json& data = reply["data"];
    UserId = data["user_id"].Text();
    AccessToken = data["jwt"].Text();
    IOSSub = data["ios_sub"].Text();
    AvatarThumb = data["avatar_thumb"].Text();
    Username = data["username"].Text();
    League = data["league"].Int();
    // Division falls back to 1 here, unlike the 0 of a session that was never parsed.
    Division = data["division"].Int(1);
    Rating = data["rating"].Int();
    LegacyCoins = data["legacy_coins"].Int();
    LegacyChips = data["legacy_chips"].Int();
    DeleteStatus = data["delete_status"].Int();
}

std::string TSession::ToString() const {
    // Uses the same "data" wrapper and keys as Parse, so the stored text can be read back through
    // it.
    const Json data =
        Json::Object({{"user_id", UserId}, {"jwt", AccessToken}, {"ios_sub", IOSSub}, {"avatar_thumb", AvatarThumb}});
    return Json::Object({{"data", data}}).ToString();
}

}  // namespace tavik
