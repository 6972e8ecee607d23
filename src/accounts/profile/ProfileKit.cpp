/*
 * Builds a popup sheet and a portrait for the profile code. BuildSheet puts a dimming backdrop, a
 * frame, a card and a smaller origin under one stretched root and hands them to the animation,
 * which the returned sheet then shares with its popup and close button.
 */
#include "accounts/profile/ProfileKit.h"

#include "core/ui/pictures/SpriteNormalizer.h"
#include "records/UserRating.h"

namespace tavik {

namespace {

// The plate starts hidden and carries its own CanvasGroup, which BuildSheet fetches for both the
// frame and the card.
Node& AddPlate(Node& parent, std::string name, Vec2 size, Color color) {
    Node& plate = ui::Hidden(parent.AddChild(std::move(name)).SetSize(size));
    ui::Background(plate, color, theme::kPanelRadius).SetBorder(1.5f, theme::kHairline).SetShadow(36, {0, -10}, 0.5f);
    plate.Add<CanvasGroup>();
    return plate;
}

}  // namespace

Sheet BuildSheet(Node& parent, std::string name, Vec2 size, Color color) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    auto& animation = root.Add<FromCellPopupAnim>();
    animation.Blackout = ui::Named("Backdrop", ui::InputCover(root, 0.4f)).Get<Graphic>();
    animation.FakeBackgroundRect = AddPlate(root, "Frame", size, color);
    animation.FakeBackgroundGroup = animation.FakeBackgroundRect->Get<CanvasGroup>();
    Node& card = AddPlate(root, "Card", size, color);
    card.Add<Blocker>();
    animation.ContainerGroup = card.Get<CanvasGroup>();
    animation.DestinationRect = card;
    animation.DefaultSourceRect = root.AddChild("Origin").SetSize(size * 0.8f);
    return {root, card, animation};
}

Button& Sheet::AddCloseButton() const {
    return ui::AddCloseButton(Card, Animation.Blackout->Owner());
}

LeaguePortrait BuildPortrait(Node& parent, float size) {
    const LeaguePortrait portrait = LeaguePortrait::Build(parent, size);
    // Index 0 puts the silhouette ahead of the picture under their shared parent, so a visible
    // picture covers it.
    ui::Stretched(ui::Art(*portrait.Avatar->Owner().Parent(), "avatars/default", {})).Owner().SetSiblingIndex(0);
    portrait.SetLeague(TLeague::newbie);
    return portrait;
}

}  // namespace tavik
