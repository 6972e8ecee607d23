#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

/// An invitation to a custom room, as it travels in a link.
struct InviteData {
    /// It could not be read.
    bool Error = false;
    std::string RoomName;
    /// Empty for a room without a pass code.
    std::string Pin;
    int Bet = 0;
    std::string RoomId;
    /// Who invites.
    std::string UserId;
    std::string Base64Data;

    InviteData(std::string roomName, std::string pin, int bet, std::string roomId, std::string userId);
    explicit InviteData(std::string_view base64);

    /// The link to share, under the app's link address.
    std::optional<std::string> DeepLink(std::string_view linkBase) const;
};

}  // namespace tavik
