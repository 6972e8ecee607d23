/*
 * Opens a popup by growing an empty frame from a source node to `DestinationRect`, then fading the
 * content in and taking the frame away. `CoverFrame` puts the frame at its start, and `MorphFrame`
 * carries it from there to the destination. The immediate calls kill the sequence and set the end
 * state themselves, which is also how `Hide` works.
 */
#include "core/ui/popups/FromCellPopupAnim.h"

#include "core/audio/Sound.h"
#include "engine/Node.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/motion/Tweens.h"

namespace tavik {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kFrameFadeSeconds = 0.2f;
constexpr float kContentFadeSeconds = 0.1f;
constexpr float kFrameRemovalTime = 0.6f;

}  // namespace

void FromCellPopupAnim::ShowImmediately() {
    _sequence.Kill();
    Blackout->SetAlpha(_blackaoutAlpha).SetActive(true);
    ContainerGroup->SetAlpha(1).SetActive(true);
    FakeBackgroundRect->SetActive(false);
}

void FromCellPopupAnim::Show() {
    if (DefaultSourceRect) {
        Show(*DefaultSourceRect);
    } else {
        ShowImmediately();
    }
}

void FromCellPopupAnim::Show(const Node& sourceRect) {
    Blackout->SetAlpha(0).SetActive(true);
    ContainerGroup->SetAlpha(0).SetActive(true);
    FakeBackgroundGroup->SetAlpha(0);
    // The frame has to lie over the source before the morph starts, since `MorphFrame` takes the
    // frame's current layout as its starting point.
    CoverFrame(FakeBackgroundRect->SetActive(true), sourceRect);

    // With `_shift` at 0, the frame grows from 0 to 0.3 on the timeline and the content fades in
    // from 0.3 to 0.4. The frame is removed at 0.6, when the content is already fully opaque, so
    // no gap shows between the two.
    _sequence = NewSequence()
                    .Insert(0, Fade(Blackout, _blackaoutAlpha, kGrowSeconds))
                    .Insert(0, Fade(FakeBackgroundGroup, 1, kFrameFadeSeconds).Ease(ease::Linear))
                    .Insert(_shift, MorphFrame(FakeBackgroundRect, DestinationRect, kGrowSeconds))
                    .Insert(_shift + kGrowSeconds, Fade(ContainerGroup, 1, kContentFadeSeconds))
                    .Insert(_shift + kFrameRemovalTime, Activate(FakeBackgroundRect, false))
                    .Ease(EaseType)
                    .TimeScale(_timeScale);
    sound::Play(OpenClip);
}

void FromCellPopupAnim::HideImmediately() {
    _sequence.Kill();
    Blackout->SetActive(false);
    ContainerGroup->SetActive(false);
    FakeBackgroundRect->SetActive(false);
}

void CoverFrame(Node& frame, const Node& source) {
    const Rect world = source.WorldRect();
    const Node& parent = *frame.Parent();
    // The source may have another parent, so its corners go through world space into the space of
    // the frame's parent.
    const Rect local = Rect::Between(parent.ToLocal(WithZ(world.Min())).XY(), parent.ToLocal(WithZ(world.Max())).XY());
    frame.SetAnchors(source.AnchorMin(), source.AnchorMax()).SetSize(local.Size());
    // A node's position is that of its pivot: a left edge at 100, a width of 80 and a pivot of 0.5
    // give 140. The depth is kept.
    frame.SetLocalPosition(WithZ(local.Min() + local.Size() * frame.Pivot(), frame.LocalPosition().z));
}

Tween MorphFrame(Ref<Node> frame, Ref<Node> destination, float seconds) {
    return {seconds, [=]() -> Tween::Mover {
                if (!frame) return {};
                return [=, min = frame->AnchorMin(), max = frame->AnchorMax(), pivot = frame->Pivot(),
                        position = frame->AnchoredPosition(), size = frame->SizeDelta()](float t) {
                    // Either node may be destroyed while the tween runs. The destination is read
                    // again at each step, so the frame still arrives correctly if the destination
                    // moves meanwhile.
                    if (!frame || !destination) return;
                    frame->SetAnchors(Lerp(min, destination->AnchorMin(), t), Lerp(max, destination->AnchorMax(), t))
                        .SetPivot(Lerp(pivot, destination->Pivot(), t))
                        .SetAnchoredPosition(Lerp(position, destination->AnchoredPosition(), t))
                        .SetSizeDelta(Lerp(size, destination->SizeDelta(), t));
                };
            }};
}

}  // namespace tavik
