/*
 * Builds small interface pieces as child nodes of a given parent and returns references through
 * which the caller changes them later. Larger pieces are put together from smaller ones, as a busy
 * cover is from an input cover and a spinner. The felt functions look up one sprite by the same
 * path, and rely on its handles sharing their pixels. A toast has no parent to be given: it hangs
 * from the application's root and is found again through the application's state.
 */
#include "core/ui/kit/Pieces.h"

#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/kit/Texts.h"
#include "engine/Application.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tweens.h"

namespace tavik::ui {
namespace {

constexpr int kToastOrder = 1000;
constexpr std::string_view kBackdrop = "tables/backdrop";
constexpr float kToastSeconds = 2.6f, kToastFadeSeconds = 0.2f;
constexpr float kSpinnerDegreesPerSecond = 330;

class Turning : public Component {
    void Update() override {
        // The angle comes from the clock rather than from adding up steps, so all spinners point
        // the same way. At 2 s, 660 degrees wrap to 300, and the node is turned to -300.
        const double degrees = std::fmod(App().Time().Time() * kSpinnerDegreesPerSecond, 360);
        Owner().SetLocalEulerAngles({0, 0, -static_cast<float>(degrees)});
    }
};

struct LatestToast {
    Ref<Node> Root;
};

}  // namespace

Image& Icon(Node& parent, std::string_view icon, float size, Color color) {
    auto& image = parent.AddChild().SetSize({size, size}).Add<Image>(Sprite::Icon(icon));
    image.SetColor(color);
    return image;
}

Node& Emblem(Node& parent, std::string_view icon, float size, Color color) {
    Node& disc = parent.AddChild().SetSize({size, size});
    Background(disc, theme::kRaised, kRound);
    Icon(disc, icon, std::round(size * 0.54f), color);
    return disc;
}

Image& Art(Node& parent, std::string_view name, Vec2 size) {
    return parent.AddChild().SetSize(size).Add<Image>(name.empty() ? Sprite() : Sprite::Art(name));
}

AvatarView Avatar(Node& parent, float size, Color ring) {
    Node& root = parent.AddChild("Avatar").SetSize({size, size});
    // A 32nd of the size within limits: 3 for a size of 96, 2 for 64 and below, 4 for 128 and
    // above.
    const float ringWidth = std::clamp(size / 32, 2.0f, 4.0f);
    // The ring is a sibling of this node, not a child, so the mask here clips the picture alone.
    Node& window = Background(root.AddChild().Stretch(ringWidth / 2), theme::kRaised, kRound).Owner();
    window.Add<Mask>(kRound);
    Image& picture = Stretched(Art(window, "avatars/default", {}));
    picture.SetFit(Fit::Cover);
    return {root, picture, Background(root.AddChild().Stretch(), ring, kRound).SetOutline(ringWidth)};
}

ChipsView Chips(Node& parent, Words amount, float textSize) {
    Node& root = Row(parent, {.Gap = textSize / 3, .Along = Align::Center}).SetName("Chips");
    return {root, Art(root, "chips/chip", Vec2{textSize, textSize} * 1.3f),
            Heading(root, std::move(amount), {.Name = "Amount", .Size = textSize, .OneLine = true})};
}

BadgeView Badge(Node& parent, Words words, Color color) {
    Node& root = Row(parent, {.Padding = {10, 2}, .Along = Align::Center}).SetName("Badge");
    // Keeps the pill of a single digit from becoming narrower than 30.
    BoxOf(root).SetMinSize({30, 30});
    return {root, Background(root, color, kRound),
            Caption(root, std::move(words), {.Color = theme::kInk, .Weight = FontWeight::Medium, .OneLine = true})};
}

Shape& ProgressBar(Node& parent, float height, Color color) {
    Node& bar = parent.AddChild("Progress").SetSize({0, height});
    Background(bar, theme::kText.WithAlpha(0.12f), kRound);
    // Track and fill are two shapes on one node, so the fill's amount changes without any change
    // to the layout.
    Shape& fill = Background(bar, color, kRound);
    fill.SetFillAmount(0);
    return fill;
}

Node& Spinner(Node& parent, float size, Color color) {
    Node& root = parent.AddChild("Spinner").SetSize({size, size});
    // Only this inner node turns; the root that the caller gets, places and lays out keeps its
    // rotation.
    Node& wheel = root.AddChild().Stretch().Add<Turning>().Owner();
    Background(wheel, color.WithAlpha(0.18f), kRound).SetOutline(size / 10);
    Shape& arc = Background(wheel, color, kRound).SetOutline(size / 10);
    arc.SetFillMethod(FillMethod::Radial);
    arc.SetFillAmount(0.3f);
    return root;
}

Node& EmptyLook(Node& parent, Words words, std::string_view icon) {
    Node& root = Column(parent, {.Gap = 12, .Padding = theme::kGap, .Along = Align::Center}).SetName("Empty");
    Icon(root, icon, 64, theme::kText.WithAlpha(0.4f));
    Paragraph(root, std::move(words), {.Name = "Message", .Color = theme::kText.WithAlpha(0.8f)});  // legible on felt
    return root;
}

Node& Felt(Node& parent) {
    Node& felt = Background(parent.AddChild().Stretch(), theme::kFeltDark, 0).Owner();
    const Sprite backdrop = Sprite::Art(kBackdrop);
    // A screen's worth of pixels, which a table holds for the covers and the podium that it seldom shows.
    backdrop.LetGoWhileUndrawn();
    felt.Add<Image>(backdrop).SetFit(Fit::Cover);
    return felt;
}

void ReadBackFelt(Vec2 screenPixels) {
    const Sprite backdrop = Sprite::Art(kBackdrop);
    const Vec2 natural = backdrop.Size();
    if (natural.x > 0 && natural.y > 0) {
        // The larger ratio makes the picture cover the screen, as `Fit::Cover` does in `Felt`. A
        // picture of 1000 by 500 on a screen of 1200 by 900 has ratios 1.2 and 1.8, and so becomes
        // 1800 by 900. The check above keeps an empty picture from dividing by zero.
        backdrop.ReadBackInBackground(natural * std::max(screenPixels.x / natural.x, screenPixels.y / natural.y));
    }
}

void KeepFelt() {
    // Call it after `Felt`, which asks for the pixels to be let go again each time it builds one.
    Sprite::Art(kBackdrop).LetGoWhileUndrawn(false);
}

void PrepareFelt(Vec2 screenPixels) {
    const Sprite backdrop = Sprite::Art(kBackdrop);
    const Vec2 natural = backdrop.Size();
    if (natural.x > 0 && natural.y > 0) {
        backdrop.PrepareInBackground(natural * std::max(screenPixels.x / natural.x, screenPixels.y / natural.y));
    }
}

void PrepareArt(std::string_view name, Vec2 size) {
    const Screen& screen = Screen::Current();
    const float pixelsPerUnit = screen.Size().y / screen.SizeIn(Screen::kMenuUnits).y;
    const Sprite art = Sprite::Art(name);
    const Vec2 natural = art.Size();
    if (natural.x <= 0 || natural.y <= 0) return;
    // The smaller ratio fits the whole picture inside `size`, unlike the felt's. At 2 pixels per
    // unit, a picture of 400 by 200 in a size of 100 by 100 takes 0.25, which gives 100 by 50
    // units, or 200 by 100 pixels.
    art.PrepareInBackground(natural * std::min(size.x / natural.x, size.y / natural.y) * pixelsPerUnit);
}

Node& InputCover(Node& parent, float darkness) {
    Node& cover = Hidden(parent.AddChild("Cover").Stretch());
    // Without darkness there is no shape at all, and the blocker alone stops the pointer.
    if (darkness > 0) Background(cover, kBlack.WithAlpha(darkness), 0);
    return cover.Add<Blocker>().Owner();
}

Node& BusyCover(Node& parent, float radius) {
    Node& cover = Named("Busy", InputCover(parent));
    Background(cover, theme::kInk.WithAlpha(0.6f), radius);
    Spinner(cover, 64);
    return cover;
}

void Toast(Words words) {
    Ref<Node>& latest = App().State<LatestToast>().Root;
    // The slot is empty before the first toast, and the last one may have destroyed itself
    // already.
    if (latest) latest->Destroy();
    Node& root = App().Root().AddChild("Toast");
    latest = root;
    root.KeepAcrossScenes();
    root.Add<Canvas>(kToastOrder);

    Node& plate = At(Row(root, {.Padding = {28, 14}}), align::Bottom, {0, 56});
    BoxOf(plate).SetMaxSize({900, 0});
    Background(plate, theme::kPaper, 28).SetShadow(14, {0, -4}, 0.4f);
    Paragraph(plate, std::move(words), {.Name = "Message", .Color = theme::kInk});

    CanvasGroup& group = plate.Add<CanvasGroup>().SetAlpha(0);
    // Takes 3 s in all: 0.2 in, 2.6 at rest, 0.2 out. The end removes the root, and with it the
    // canvas, not just the plate.
    group.Play(Chain(Fade(group, 1, kToastFadeSeconds), Wait(kToastSeconds), Fade(group, 0, kToastFadeSeconds))
                   .OnComplete([&root] { root.Destroy(); }));
}

}  // namespace tavik::ui
