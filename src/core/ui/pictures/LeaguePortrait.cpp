/*
 * Assembles a portrait from an avatar, a frame and a mark, and passes its pictures to the shared
 * loader.
 */
#include "core/ui/pictures/LeaguePortrait.h"

#include "core/ui/Kit.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "records/UserRating.h"

namespace tavik {
namespace {

/// Shares of the frame's size.
constexpr float kPictureShare = 0.71f, kMarkShare = 0.36f;

}  // namespace

LeaguePortrait LeaguePortrait::Build(Node& parent, float size) {
    Node& root = parent.AddChild("Portrait").SetSize({size, size});
    // Braces evaluate from left to right, so the children are added as picture, frame, mark. For a
    // size of 200 the picture is 142 and the mark 72. The avatar's own ring is clear, as the
    // league's frame takes its place.
    return {root, SpriteNormalizer::For(ui::Avatar(root, size * kPictureShare, kClear).Picture),
            ui::Art(root, {}, {size, size}),
            ui::At(ui::Art(root, {}, Vec2{size, size} * kMarkShare), align::BottomLeft)};
}

void LeaguePortrait::SetLeague(TLeague league) const {
    LeagueFrame->SetSprite(Sprite::Art(fmt::format("leagues/league frame {}", NameOf(league))));
    LeagueMark->SetSprite(Sprite::Art(fmt::format("leagues/league mark {}", NameOf(league))));
}

void LeaguePortrait::ClearPicture() const {
    // An empty address drops the requests for this avatar and shows the loader's default at once,
    // so the silhouette has to be set after it.
    ImagesLoader::Instance()->LoadImg({}, Avatar);
    Avatar->Normalize(Sprite::Art("avatars/default"));
}

void LeaguePortrait::LoadPicture(std::string_view address) const {
    if (!address.empty()) ImagesLoader::Instance()->LoadImg(address, Avatar);
}

}  // namespace tavik
