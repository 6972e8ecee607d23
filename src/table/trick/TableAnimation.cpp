#include "table/trick/TableAnimation.h"

#include "core/audio/Sound.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "engine/motion/Clip.h"
#include "table/TableHost.h"
#include "table/card/CardAnimation.h"

namespace tavik {
namespace {

constexpr const char* kClipName = "Cards Clean";
constexpr float kRestSeconds = 0.92f;
constexpr float kPutUnderSeconds = 0.3f;

// The clip's moments, counted from the end of the rest.
constexpr float kShadowsOff = 0.32f;
constexpr float kGathered = 0.48f;
constexpr float kSwungOut = 0.64f;
constexpr float kMostBent = 0.72f;
constexpr float kFlatAgain = 0.92f;
constexpr float kSwungBack = 1.0f;
constexpr float kSettled = 1.12f;
constexpr float kGone = 1.52f;
constexpr float kEnd = 1.56f;

constexpr float kCurlAxis = 25;
constexpr float kCurlAngle = 60;

/// By the winner's side: the swing across the direction of travel, and the turn (about x and y) to face down.
constexpr BySide<Vec2> kSwing{{-95, 0}, {0, 95}, {95, 0}, {0, -95}};
constexpr BySide<Vec2> kTurnOver{{0, -180}, {-180, 0}, {0, 179.99f}, {180, 0}};

/// By the winner's side, then the slot's: the turn that lays the slot's card on the winner's.
constexpr BySide<BySide<float>> kSlotTurn{{0, 90, 180, -90}, {-90, 0, 90, -180}, {180, -90, 0, 90}, {90, 180, -90, 0}};

/// The card opposite the winner's has the longest way, so it goes first.
float SlotStart(Anchor winner, Anchor side) {
    if (IsSideways(winner) == IsSideways(side)) return 0;
    return side == Anchor::Right || side == Anchor::Top ? 0.12f : 0.231724f;
}

Vec2 ExitPoint(Anchor winner) {
    if (IsSideways(winner)) return BeyondEdge(winner, 200, {});
    // 350 on the reference screen, and as far past the edge on a taller one.
    return BeyondEdge(winner, 30, {CameraScaler::SafeCenter(), 0});
}

void SetBendAngle(Node& body, float angle) {
    // The last card of the trick is still flying when the clip starts.
    if (!body.GetInParents<Card>()->IsAnimated()) body.Get<MeshBend>()->SetAngle(angle);
}

}  // namespace

void TableAnimation::Init() {
    _player = Owner().Add<ClipPlayer>();
    for (const Anchor side : kSides) _slots[side] = Owner().AddChild(kSideNames[side]);
}

void TableAnimation::RunAnimation(Cards cards, Anchor grabAnchor) {
    SetDefaultState();
    Prepare();
    _cards = std::move(cards);
    _putUnderAnchor.reset();
    _timeShift = kRestSeconds;

    for (const Ref<Card>& card : _cards) {
        const Anchor side = TableHost::Current().SideOf(card->Value().Status);
        const bool putUnder = card->Value().Option == TavikOption::PutUnder;
        card->Owner().SetParent(*_slots[side]);
        card->CardAnimation->DisableProjectorShadow();
        // The limits stay: a card on its way under the others must not curl as a whole.
        card->CardAnimation->SetCurl(
            {.AxisAngle = putUnder ? -kCurlAxis : kCurlAxis, .Limits = card->CardAnimation->Bend->GetLimits()});
        if (putUnder) {
            _putUnderAnchor = side;
            _timeShift += kPutUnderSeconds;
        }
    }
    PlayAnimationClean(grabAnchor);
}

void TableAnimation::MadeTransparent() {
    for (const Ref<Card>& card : _cards) card->MadeTransparent(true);
}

void TableAnimation::SetDefaultState() {
    _player->Stop();
    ReturnToPool(_cards);
}

void TableAnimation::Prepare() {
    Owner().SetLocalPosition({}).SetLocalRotation({});
    for (const Anchor side : kSides) _slots[side]->SetLocalRotation({});
}

void TableAnimation::PlayAnimationClean(Anchor grabAnchor) {
    Clip clip;
    AddContainerCurves(clip, grabAnchor);
    for (const Anchor side : kSides) AddSlotCurves(clip, grabAnchor, side);
    clip.AddEvent(_timeShift, [this] { PlaySound1(); })
        .AddEvent(_timeShift + kShadowsOff, [this] { StartOfMoving(); })
        .AddEvent(_timeShift + kEnd, [this] { EndOfAnimation(); });

    _player->AddClip(kClipName, std::move(clip));
    _player->Play(kClipName);
}

void TableAnimation::AddContainerCurves(Clip& clip, Anchor winner) const {
    const float t = _timeShift;
    const Vec2 swing = kSwing[winner] + Vec2{CameraScaler::SafeCenter(), 0};
    const Vec2 exit = ExitPoint(winner);
    const auto way = [t](float across, float end) {
        return Curve{
            {t + kGathered, 0}, {t + kSwungOut, across * 0.6f}, {t + kSwungBack, across * -0.4f}, {t + kGone, end}};
    };
    clip.Animate("", way(swing.x, exit.x), Clip::LocalX)
        .Animate("", way(swing.y, exit.y), Clip::LocalY)
        .AnimateRotation("", {{t + kGathered, {}},
                              {t + kSwungOut, {0, 0, 17}},
                              {t + kSwungBack, WithZ(kTurnOver[winner], -3)},
                              {t + kSettled, WithZ(kTurnOver[winner], 7)}});
}

void TableAnimation::AddSlotCurves(Clip& clip, Anchor winner, Anchor side) const {
    const float t = _timeShift;
    const std::string slot = kSideNames[side];
    const float curl = side == _putUnderAnchor ? -kCurlAngle : kCurlAngle;
    clip.AnimateRotation(slot, {{t + SlotStart(winner, side), {}}, {t + kGathered, {0, 0, kSlotTurn[winner][side]}}})
        .Animate(slot + "/Card/2-sided", {{t + kGathered, 0}, {t + kMostBent, curl}, {t + kFlatAgain, 0}},
                 SetBendAngle);
}

void TableAnimation::PlaySound1() {
    sound::Play("last trick take");
}

void TableAnimation::StartOfMoving() {
    for (const Ref<Card>& card : _cards) card->CardAnimation->HideShadow();
}

}  // namespace tavik
