/*
 * Builds the nodes of one seat and stores their components in its `PlayerView`, which runs them
 * afterwards. A seat has two roots at the same place, one under the cards for the picture, name
 * and badge and one over them for the balloons and gifts, while its hand goes into the world. The
 * small builders each make one part and return it for the view to keep. Parts that have something
 * to show only at times, such as the balloons, the offline sign and the badge, start hidden.
 */
#include "table/seat/PlayerViewLayout.h"

#include "chat/ChatLayout.h"
#include "chat/effects/ChatUserGiftAnimator.h"
#include "chat/effects/PlayerSmileView.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Shape.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "table/Sides.h"
#include "table/card/CardDrag.h"
#include "table/seat/Balloons.h"
#include "table/seat/FilledTimer.h"
#include "table/seat/PlayerBacklight.h"
#include "table/seat/PlayerHand.h"
#include "table/seat/PlayerTrick.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

// In menu units, from the centre of the seat's picture.

struct SeatPlace {
    Vec2 anchor, offset;
    /// The tip of the balloons' tail; they open away from the picture.
    Vec2 balloon;
};
// The rows go in the order bottom, left, top, right. The sign of `balloon.x` also decides which
// way the balloons open: 66 opens to the right, and the right seat's -66 to the left.
constexpr BySide<SeatPlace> kSeatPlaces{
    {align::BottomLeft, {104, 144}, {66, 34}},
    {align::Left, {150, 68}, {66, 26}},
    {align::Top, {-254, -68}, {66, -30}},
    {align::Right, {-150, 68}, {-66, 26}},
};

constexpr float kAvatarSize = 84;
// The picture fills 0.7 of the frame, so 84 units of picture need a frame of 120.
constexpr float kFrameSize = kAvatarSize / 0.7f;
// The track is 7 + 2 * 2 = 11 wide, and 106 less 11 on either side is 84, the size of the picture.
// A change of one of these sizes calls for a change of the others.
constexpr float kTimerSize = 106;
constexpr float kTimerWidth = 7;
constexpr float kTimerRim = 2;
constexpr Color kTimerCalm = Color::Hex(0x7DFA62);
constexpr Color kTimerUrgent = Color::Hex(0xFF4A24);

constexpr Vec2 kNameSize{144, 32};
// Two cells of 70 in a badge of 144 leave a gap of 4 between them.
constexpr Vec2 kBadgeCellSize{70, 32};
constexpr float kNameY = -76;
// The open badge is 36 below the name plate; as both are 32 high, a gap of 4 remains.
constexpr float kBadgeY = -112;
constexpr float kBadgeSeconds = 0.2f;
constexpr Color kPlate = theme::kInk.WithAlpha(0.75f);

constexpr float kBalloonHeight = 52;
constexpr float kTailLength = 12;
constexpr const char* kBalloonInside = "Inside";

// In world units.

constexpr float kOtherRowWidth = 240;
/// How far beyond the edge the centres of the other hands' cards rest.
constexpr float kOtherRowInset = 28;
// A smaller depth is nearer to the viewer, so a hand lies over the dealt piles.
constexpr float kHandDepth = -60;
constexpr float kDealtDepth = 40;
constexpr float kGatherMargin = 140;
constexpr BySide<Vec2> kDealtPiles{{0, -215}, {-264, 0}, {0, 200}, {264, 0}};

Node& Spot(Node& parent, std::string name, Vec2 offset = {}, Vec2 size = {}) {
    return parent.AddChild(std::move(name)).Place(align::Center, offset, size);
}

Node& Square(Node& parent, std::string name, float size, Vec2 offset = {}) {
    return Spot(parent, std::move(name), offset, {size, size});
}

// Called for both canvas layers with the same side, so the balloons meet the picture below them as
// long as the two areas match. The root has no size, and its children are placed from that point.
Node& SeatRoot(Node& layer, Anchor side) {
    return layer.AddChild(kSideNames[side]).Place(kSeatPlaces[side].anchor, kSeatPlaces[side].offset, {});
}

SpriteNormalizer& BuildAvatar(Node& portrait) {
    Node& box = Square(portrait, "Avatar", kAvatarSize);
    // The mask makes the picture round and also cuts off what sticks out when one that is not
    // square fills the box.
    box.Add<Mask>(kRound);
    auto& avatar = box.Add<SpriteNormalizer>();
    avatar.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::fill;
    avatar.BoundingBox = box;
    avatar.Image = Square(box, "Picture", kAvatarSize).Add<Image>(Sprite::Art("avatars/default"));
    return avatar;
}

Node& BuildOfflineLock(Node& portrait) {
    Node& lock = Square(portrait, "Offline", kAvatarSize);
    lock.Add<Shape>(theme::kInk.WithAlpha(0.7f), kRound);
    ui::Icon(lock, "signal_wifi_off", 40);
    // A seat counts as online until `SetOnline(false)` shows the sign.
    return lock.SetActive(false);
}

FilledTimer& BuildTimer(Node& portrait) {
    Node& node = Square(portrait, "Timer", kTimerSize);
    auto& timer = node.Add<FilledTimer>();
    // The track is wider than a ring by one rim on each side, and the rings' node is inset by the
    // same rim, so the rings run along the middle of the track.
    timer.Track = node.Add<Shape>(theme::kInk.WithAlpha(0.9f), kRound).SetOutline(kTimerWidth + 2 * kTimerRim);
    Node& rings = node.AddChild("Rings").Stretch(kTimerRim);
    const auto ring = [&](Color color) -> Graphic& {
        return rings.Add<Shape>(color, kRound).SetOutline(kTimerWidth).SetFillMethod(FillMethod::Radial);
    };
    timer.FirstFilledImage = ring(kTimerCalm);
    timer.SecondFilledImage = ring(kTimerUrgent);
    timer.ZeroFilledImage = ring(kWhite);
    timer.Init();
    return timer;
}

void BuildPortrait(PlayerView& view) {
    Node& seat = view.Owner();
    auto& backlight = seat.Add<PlayerBacklight>();
    backlight.BacklightGO = Square(seat, "Backlight", 170).SetActive(false);
    backlight.Backlight = backlight.BacklightGO->Add<Shape>(kWhite, kRound).SetSoftness(32);
    // Everything that belongs to the picture hangs under this node, so it moves and scales as one,
    // while the glow is a sibling and keeps its own size.
    backlight.AvatarRect = Square(seat, "Portrait", kFrameSize);
    backlight.MaxScale = 1.08f;
    view.Backlight = backlight;

    Node& portrait = Square(*backlight.AvatarRect, "OpenProfile", kFrameSize);
    view.OpenProfileButton = portrait.Add<Button>().OnClick(view, &PlayerView::OpenProfile);
    // The button holds the whole portrait, and in a single player game it is disabled; full alpha
    // keeps the picture from fading then.
    view.OpenProfileButton->DisabledAlpha = 1;
    view.Avatar = BuildAvatar(portrait);
    view.OfflineLock = BuildOfflineLock(portrait);
    // The frame and the league mark have no art until `SetUserInfo` sets it.
    view.LeagueFrame = Square(portrait, "LeagueFrame", kFrameSize).Add<Image>();
    view.Timer = BuildTimer(portrait);
    view.LeagueMark = Square(portrait, "LeagueMark", 38, {-46, -38}).Add<Image>();
}

Label& BuildName(Node& seat) {
    Node& plate = Spot(seat, "NamePlate", {0, kNameY}, kNameSize);
    plate.Add<Shape>(kPlate, 12);
    auto& name = plate.AddChild("Name").Stretch(8, 0, 8, 0).Add<Label>("", 20, theme::kText);
    name.SetWeight(FontWeight::Medium).SetWraps(false);
    return name;
}

/// Half of the badge: a small sign, and the number that it stands for.
struct BadgeCell {
    Shape& background;
    Image& sign;
    Label& value;
};

BadgeCell BuildBadgeCell(Node& badge, std::string name, Vec2 anchor, std::string_view icon) {
    Node& cell = badge.AddChild(std::move(name)).Place(anchor, {}, kBadgeCellSize);
    // The sign takes 10 to 28 of the cell's 70 units. The number is 36 wide and 12 to the right of
    // the middle, so it takes 29 to 65 and stays clear of the sign.
    return {cell.Add<Shape>(kPlate, 12), ui::At(ui::Icon(cell, icon, 18, theme::kMuted), align::Left, {10, 0}),
            Spot(cell, "Value", {12, 0}, {36, 32}).Add<Label>("", 24, theme::kText).SetWeight(FontWeight::Bold)};
}

PlayerTrick& BuildBadge(Node& seat) {
    // Closed, the badge rests at the name plate's height, and opening slides it down from there.
    Node& badge = Spot(seat, "Badge", {0, kNameY}, {kNameSize.x, kBadgeCellSize.y});
    auto& group = badge.Add<CanvasGroup>().SetAlpha(0);
    const auto slide = [&badge, &group](float y, float alpha) {
        // The inner lambda outlives this call, so it copies `y` and `alpha`. The badge and its
        // group belong to the node tree and can be held by reference.
        return [&, y, alpha] { return Together(SlideY(badge, y, kBadgeSeconds), Fade(group, alpha, kBadgeSeconds)); };
    };
    // `PlayerTrick` looks for the `Animator` on its own node, so both have to be added to the
    // badge.
    badge.Add<Animator>()
        .State("Closed", slide(kNameY, 0))
        .State("Open", slide(kBadgeY, 1))
        .When("Closed", PlayerTrick::kOpen, true, "Open")
        .When("Open", PlayerTrick::kOpen, false, "Closed");

    auto& trick = badge.Add<PlayerTrick>();
    trick.OrderedValue = BuildBadgeCell(badge, "Ordered", align::Left, "flag").value;
    const BadgeCell taken = BuildBadgeCell(badge, "Taken", align::Right, "style");
    trick.TakenBackground = taken.background;
    trick.TakenLabel = taken.sign;
    trick.TakenValue = taken.value;
    return trick;
}

// Makes the frame that both balloons share: a container that starts hidden, and in it a body of no
// width, fixed at its near end so that it widens away from the picture.
template <class Balloon>
Balloon& BuildBalloon(Node& overlay, std::string name, Anchor side) {
    const Vec2 tip = kSeatPlaces[side].balloon;
    const float outward = tip.x > 0 ? 1 : -1;
    const Vec2 nearEnd = tip.x > 0 ? align::Left : align::Right;

    Node& node = Spot(overlay, std::move(name), tip);
    auto& balloon = node.Add<Balloon>();
    balloon.Container = node.AddChild("Container").SetActive(false);
    balloon.AlphaGroup = balloon.Container->template Add<CanvasGroup>();

    Node& body = balloon.Container->AddChild("Body").Place(nearEnd, {outward * kTailLength, 0}, {0, kBalloonHeight});
    body.Add<Shape>(theme::kPaper, 20).SetShadow(10, {0, -3}, 0.3f);
    Node& tail = body.AddChild("Tail").Place(nearEnd, {}, {kTailLength + 2, 20}).SetPivot(align::Right);
    // The tail is 14 long and reaches 2 into the body, which starts 12 from the tip, so its point
    // lands on the tip without a seam. For a balloon that opens to the left, the scale of -1
    // mirrors it about its pivot, and the shift of 2 changes sign too.
    tail.SetAnchoredX(outward * 2).SetLocalScale({outward, 1, 1});
    tail.Add<Image>(Sprite::Art("seat/balloon_tail"), theme::kPaper);
    // The text is at its full length before the body has widened to it.
    body.AddChild(kBalloonInside).Stretch().Add<Mask>();
    balloon.BalloonsRect = body;
    return balloon;
}

/// One line that grows away from its node, as `alignment` says.
Label& BalloonText(BalloonAnimator& balloon, std::string name, float size, Color color, Vec2 alignment) {
    // The text has to hang under the masked node, which is found by its name, and not directly
    // under the body.
    auto& text = Spot(*balloon.BalloonsRect->Find(kBalloonInside), std::move(name)).Add<Label>("", size, color);
    text.SetWeight(FontWeight::Medium).SetAlignment(alignment).SetWraps(false);
    return text;
}

void BuildBalloons(PlayerView& view, Node& overlay) {
    auto& order = BuildBalloon<BalloonOrderAnimator>(overlay, "BidBalloon", view.Anchor);
    order.TextMesh = BalloonText(order, "Bid", 32, theme::kInk, align::Center).SetWeight(FontWeight::Bold);
    view.BalloonOrderAnimator = order;

    auto& phrase = BuildBalloon<BalloonPhraseAnimator>(overlay, "PhraseBalloon", view.Anchor);
    phrase.TextMesh1 = BalloonText(phrase, "Name", 22, theme::kFelt, align::Right);
    phrase.TextMesh2 = BalloonText(phrase, "Phrase", 22, theme::kInk, align::Left);
    phrase.AdditionalEndRectWidth = 48;
    view.BalloonPhraseAnimator = phrase;
}

Node& BuildTutorialHand(Node& overlay) {
    Node& hand = overlay.AddChild("TutorialHand").SetActive(false);
    // The motion belongs to the finger, so the outer node can be placed at a card without
    // disturbing it.
    Node& finger = ui::Icon(hand, "touch_app", 72, theme::kGold).Owner().SetLocalEulerAngles({0, 0, 180});
    finger.Add<Animator>().State("Pointing", [&finger] {
        // Starting from zero gives each run the same path: 20 units down and back in 0.9 seconds,
        // until the state is left.
        return SlideY(finger.SetAnchoredY(0), -20, 0.45f).Ease(ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
    });
    return hand;
}

PlayerHand& BuildHand(Node& world, Anchor side) {
    Node& node = world.AddChild(std::string("Hand") + kSideNames[side]);
    auto& hand = node.Add<PlayerHand>();
    hand.Anchor = side;
    hand.IsMainHand = side == Anchor::Bot;
    hand.CardsBlockWidth = kOtherRowWidth;
    // The margin counts outwards from the screen's edge. The minus therefore puts the player's own
    // row inside it, while the others' cards have their centres 28 beyond it and show only in
    // part.
    const float restMargin = hand.IsMainHand ? -CardDrag::kFloorHeight : kOtherRowInset;
    hand.CardsCenter = AnchorBeyondEdge(node.AddChild("Center"), side, restMargin, kHandDepth);
    // The cards' parent starts where the row rests, so `CardsCenter` has to be anchored before its
    // position is copied.
    hand.CardsContainer = node.AddChild("Cards").SetPosition(hand.CardsCenter->Position());
    hand.DistributionDestination = AnchorToScreen(node.AddChild("Dealt"), {}, kDealtPiles[side], kDealtDepth).Owner();
    hand.DistributionDestination2 = AnchorBeyondEdge(node.AddChild("Gathered"), side, kGatherMargin, kHandDepth);
    return hand;
}

}  // namespace

PlayerView& BuildPlayerView(const SeatLayers& layers, Anchor side) {
    Node& seat = SeatRoot(layers.Seats, side);
    auto& view = seat.Add<PlayerView>();
    // `BuildBalloons` reads the side from the view, so it has to be set before that call.
    view.Anchor = side;
    BuildPortrait(view);
    view.Trick = BuildBadge(seat);
    view.ScreenNameText = BuildName(seat);

    Node& overlay = SeatRoot(layers.Overlay, side);
    view.UserGiftDestination = Spot(overlay, "GiftDestination");
    view.SmileView = BuildSmileView(overlay);
    BuildBalloons(view, overlay);
    view.ChatUserGiftAnimator = BuildGiftAnimator(overlay);

    view.Hand = BuildHand(layers.World, side);
    if (side == Anchor::Bot) view.Hand->TutorialHand = BuildTutorialHand(layers.Overlay);
    return view;
}

}  // namespace tavik
