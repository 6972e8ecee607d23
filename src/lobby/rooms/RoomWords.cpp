/*
 * Builds the localized words that describe a room to the player, with a fallback for a missing
 * name and one for rules that have none.
 */
#include "lobby/rooms/RoomWords.h"

#include "engine/Localization.h"

namespace tavik {

std::string RoomNameText(const std::string& name) {
    return name.empty() ? Translate("MainMenu/RoomJoin/NoName") : name;
}

std::string RoomRulesText(GameRules rules, bool isShort) {
    // Without the fallback the key would end at "Common/Rules/" and name no rule set.
    const std::string_view rulesName = NameOf(rules).empty() ? NameOf(GameRules::Custom) : NameOf(rules);
    return fmt::format("«{}», {}", Translate(fmt::format("Common/Rules/{}", rulesName)),
                       Translate(isShort ? "Rooms/Join/Game/Short" : "Rooms/Join/Game/Full"));
}

}  // namespace tavik
