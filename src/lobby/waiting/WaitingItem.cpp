/*
 * Fills one seat from either kind of player record, or shows it as free. Both SetFullState
 * overloads set their own decorations and pass the common part to Show, which swaps the empty look
 * for the full one. _userId remembers the last sitter, both to spot a change of player and to name
 * the one that Kick removes.
 */
#include "lobby/waiting/WaitingItem.h"

#include "accounts/countries/Flags.h"
#include "base/NumberExteneded.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/motion/Tweens.h"
#include "lobby/channels/CustomRoomChannel.h"
#include "rules/UserItem.h"

namespace tavik {
namespace {

constexpr float kReadyX = 37.8f, kReadySeconds = 0.2f;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Works on both record types because they share the field names used here; what differs comes in
// as arguments.
template <class Player>
void WaitingItem::Show(const Player& player, const std::string& name, const std::string& picture, int chips) {
    EmptyState->SetActive(false);
    FullState->SetActive(true);
    // Seats shift as players come and go, and nobody is to wear the last sitter's face.
    if (std::exchange(_userId, player.Id) != player.Id) Portrait.ClearPicture();
    Portrait.SetLeague(player.League);
    Portrait.LoadPicture(picture);
    ScreenName->SetText(name);
    Flag->SetSprite(FlagOf(player.Country));
    Points->SetText(NumberExteneded::ToShortString(player.Rating));
    if (Chips) Chips->SetText(NumberExteneded::ToShortString(chips));
    if (Wins) Wins->SetText(WinsText(player.Place1, player.Place2, player.Place3, player.Place4));
}

void WaitingItem::SetFullState(const tavik::UserRating& profile) {
    _userRating = profile;
    SetShown(MainPlayerBorder, profile.Id == Managers::Preferences().UserRating().Id);
    Show(profile, profile.Username(), profile.AvatarThumb(), profile.Chips());
}

void WaitingItem::SetFullState(const UserItem& player, bool viewerOwnsRoom, bool playerOwnsRoom) {
    // Shown to the room's owner, except on the owner's own seat.
    SetShown(KickButton, viewerOwnsRoom && !playerOwnsRoom);
    SetShown(AdminIconGO, false);
    SetShown(MainPlayerBorder, false);
    Show(player, player.Username, player.AvatarThumb, player.Chips);
}

void WaitingItem::SetEmptyState() {
    // The portrait and _userId are kept, so the same player sitting down again does not have the
    // picture cleared.
    EmptyState->SetActive(true);
    FullState->SetActive(false);
    SetReady(false);
}

void WaitingItem::SetInitState() {
    Portrait.ClearPicture();
    _userRating = {};
}

void WaitingItem::SetReady(bool ready) {
    if (!ReadyBage) return;
    // A slide still running would go on moving the badge after the reset below.
    _sequence.Kill();
    ReadyBage->SetActive(ready);
    if (ready) {
        _sequence = Play(SlideX(ReadyBage, kReadyX, kReadySeconds));
    } else {
        ReadyBage->SetAnchoredPosition({});
    }
}

void WaitingItem::Kick() const {
    if (const CustomRoomChannel* channel = CustomRoomChannel::Instance()) channel->KickPlayer(_userId);
}

void WaitingItem::HideKickButton() const {
    SetShown(KickButton, false);
}

std::string WaitingItem::WinsText(int place1, int place2, int place3, int place4) {
    // Summed in 64 bits so that four large counts cannot overflow an int. Places 3, 2, 2, 1 give
    // 300 / 8 = 37.5, which std::lrint rounds to 38; with no games the share is 0.
    const std::int64_t total = std::int64_t{place1} + place2 + place3 + place4;
    return fmt::format("{}%", total > 0 ? std::lrint(static_cast<float>(place1) * 100 / static_cast<float>(total)) : 0);
}

}  // namespace tavik
