/*
 * Packs an invitation into Base64-encoded JSON and unpacks it again, so that it fits into a link.
 */
#include "net/InviteData.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/StringExtended.h"

namespace tavik {

InviteData::InviteData(std::string roomName, std::string pin, int bet, std::string roomId, std::string userId)
    : RoomName(std::move(roomName)),
      Pin(std::move(pin)),
      Bet(bet),
      RoomId(std::move(roomId)),
      UserId(std::move(userId)) {
    // The keys must match those the other constructor reads, or a link made here could not be read
    // back.
    const Json node =
        Json::Object({{"room_name", RoomName}, {"pin", Pin}, {"bet", Bet}, {"room_id", RoomId}, {"user_id", UserId}});
    Base64Data = StringExtended::Base64Encode(node.ToString());
}

InviteData::InviteData(std::string_view base64) {
    const Json node = Json::Parse(StringExtended::Base64Decode(base64).value_or(""));
    // A missing pin is no error, since a room may have no pass code.
    Error = !node.Has("room_name") || !node.Has("bet") || !node.Has("room_id") || !node.Has("user_id");
    if (!node.IsObject()) return;

    // The pin is removed from a copy, so node still has it below.
    log::Info("InviteData json: {}", Json(node).Remove("pin").ToString());
    RoomName = node["room_name"].Text();
    Pin = node["pin"].Text();
    Bet = node["bet"].Int();
    RoomId = node["room_id"].Text();
    UserId = node["user_id"].Text();
    Base64Data = base64;
}

std::optional<std::string> InviteData::DeepLink(std::string_view linkBase) const {
    if (Error) return std::nullopt;
    return fmt::format("{}/invite?data={}", linkBase, Base64Data);
}

}  // namespace tavik
