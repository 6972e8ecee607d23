/*
 * Builds the overlays that hide a scene change, along with the flying phrase and hint they show.
 * BuildCover makes a hidden, transparent root, and Animate gives it the states Idle, Show and
 * Hide. Show fades in, runs the tween that loads the scene, waits and triggers Hide, which fades
 * out and destroys the overlay.
 */
#include "core/ui/Kit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "lobby/loading/LoadingScreens.h"

namespace tavik {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// The new scene gets this long to settle unseen.
constexpr float kSettleSeconds = 0.15f;
// The bar stands here when the scene is loaded; the remaining 28 are counted in the new scene.
constexpr float kProgressAtLoad = 72;

Node& BuildCover(Node& scene, std::string name) {
    Node& root = ui::Hidden(scene.AddChild(std::move(name)));
    root.Add<Canvas>(kLoadingOrder);
    root.Add<Blocker>();
    // Show fades in from this alpha.
    root.Add<CanvasGroup>().SetAlpha(0);
    return root;
}

/// `covered` is what happens between fading in and fading out; it has to load the scene.
void Animate(LoadingOverlay& overlay, std::function<Tween()> covered) {
    // Relies on BuildCover having put the group on the same node.
    CanvasGroup& group = *overlay.Owner().Get<CanvasGroup>();
    // `covered` is copied because the parameter is gone by the time the state starts. The group
    // and overlay are components on the node, so references to them are enough.
    const auto show = [&, covered] {
        return Chain(Fade(group, 1, kFadeSeconds), covered(), Wait(kSettleSeconds),
                     Call([&overlay] { overlay.HideLoadingScreen(); }));
    };
    const auto hide = [&] {
        return Chain(Fade(group, 0, kFadeSeconds), Call([&overlay] { overlay.OnHideLoadingScreenComplete(); }));
    };
    // The path is one-way: "hide" is heard in Show, and nothing leads back to Idle, since the
    // overlay is destroyed at the end of Hide.
    overlay.Animator = overlay.Owner()
                           .Add<Animator>()
                           .State("Idle")
                           .State("Show", show)
                           .State("Hide", hide)
                           .OnTrigger("Idle", "show", "Show")
                           .OnTrigger("Show", "hide", "Hide");
}

Tween Load(LoadingOverlay& overlay) {
    return Call([&overlay] { overlay.LoadScene(); });
}

Tween LoadWithProgress(LoadingScreenLogic& screen) {
    const auto set = [&screen](float value) { screen.ProgressBarValue = value; };
    // By the tweens' own times the load comes 1.6 seconds after the start, 0.3 of fade and 1.3 of
    // counting. Then come 0.3 seconds to reach 100 and the settling time before Hide.
    return Chain(Call([&screen] { screen.RunFlyingText(); }), Count(0, kProgressAtLoad, 1.3f, set), Load(screen),
                 Count(kProgressAtLoad, 100, 0.3f, set), Call([&screen] { screen.StopFlyingText(); }));
}

}  // namespace

LoadingScreenLogic& BuildLoadingScreen(Node& scene, LoadingLook look) {
    const bool hasProgress = look == LoadingLook::WithProgress;
    Node& root = BuildCover(scene, hasProgress ? "LoadingScreen" : "LoadingScreenWithoutLoading");
    auto& screen = root.Add<LoadingScreenLogic>();
    ui::Felt(root);
    Node& column = ui::At(ui::Column(root, {.Gap = theme::kPadding}), align::Center, {}, Vec2{760, 0});
    ui::Art(column, "brand/splash", {420, 340});

    // The brief look gets these parts too, merely inactive, because LoadingScreenLogic::Update
    // writes to the bar and label whichever look was chosen.
    Node& progress = ui::Column(column).SetActive(hasProgress);
    screen.FlyingText = BuildFlyingText(progress);
    Node& bar = ui::Row(progress, {.Padding = {64, 0, 0, 0}});
    screen.Slider = ui::Grow(ui::ProgressBar(bar, 12));
    screen.SliderLabel = ui::Sized(ui::Caption(bar, {}, {.Name = "Percent", .Color = theme::kText}), {48, 0});
    BuildHint(progress);

    Animate(screen, [&screen, hasProgress] { return hasProgress ? LoadWithProgress(screen) : Load(screen); });
    return screen;
}

LoadingScreenBlack& BuildLoadingScreenBlack(Node& scene) {
    Node& root = BuildCover(scene, "LoadingScreenBlack");
    ui::Background(root, kBlack, 0);
    auto& screen = root.Add<LoadingScreenBlack>();
    // LoadScene reads Scene when it runs, so the caller can still set it on the returned component
    // until then.
    Animate(screen, [&screen] { return Load(screen); });
    return screen;
}

LoadingScreenFlyingText& BuildFlyingText(Node& parent) {
    Node& lane = parent.AddChild().SetSize({0, 40});
    auto& text = lane.Add<LoadingScreenFlyingText>();
    // Hidden until Run activates it. Stop hides this label and not the lane, which keeps its
    // height of 40 in the column.
    text.Label = ui::Hidden(ui::Stretched(ui::Heading(lane, {}, {.Name = "Phrase", .Centered = true})));
    return text;
}

Node& BuildHint(Node& parent) {
    Node& plate = ui::Row(parent, {.Padding = {theme::kPadding, 12}}).SetName("Hint");
    ui::Background(plate, theme::kGlass, theme::kPanelRadius);
    ui::Icon(plate, "lightbulb", 28, theme::kGold);
    plate.Add<TipsAndAdviceLabel>().AdviceLabel = ui::Grow(ui::Text(plate, {}, {.Size = 20}));
    return plate;
}

}  // namespace tavik
