#include "results/podium/PodiumParts.h"

#include "core/LiveTable.h"
#include "core/ui/Kit.h"
#include "core/ui/screen/CameraScaler.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"

namespace tavik::podium {
namespace {

constexpr float kTextWidth = 1100, kRaysTurnSeconds = 24;
constexpr Vec2 kCorner{theme::kPadding, 14};

Button& LeavesBy(Button& button, void (LiveTable::*leave)()) {
    return button.OnClick(button, [leave] {
        if (LiveTable* table = LiveTable::Instance()) (table->*leave)();
    });
}

}  // namespace

Label& BuildTitle(Node& parent) {
    Label& title = ui::Title(parent, {},
                             {.Name = "Title",
                              .Size = 58,
                              .Color = theme::kGold,
                              .Weight = FontWeight::Bold,
                              .Centered = true,
                              .OneLine = true});
    return ui::At(title, align::Center, {}, Vec2{kTextWidth, 80});
}

Label& BuildSubtitle(Node& parent, std::string name) {
    Label& text = ui::Text(parent, {}, {.Name = std::move(name), .Size = theme::kHeadingSize, .Centered = true});
    return ui::At(text, align::Center, {}, Vec2{kTextWidth, 72});
}

WaysOut BuildWaysOut(Node& screen) {
    Node& area = screen.AddChild().Stretch().Add<ApplySafeArea>().Owner();
    Button& back = ui::At(ui::QuietButton(area, "GamePlay/Podium/ToMenu", "home"), align::BottomLeft, kCorner);
    Button& again = ui::At(ui::GoldButton(area, "GamePlay/Podium/OneMoreGame", "replay"), align::BottomRight,
                           {-kCorner.x, kCorner.y});
    return {LeavesBy(back, &LiveTable::ExitToMainMenu), LeavesBy(again, &LiveTable::OneMoreGame)};
}

LeaguePrize BuildLeaguePrize(Node& parent) {
    Node& row = ui::Named("Prize", ui::Row(parent, {.Gap = theme::kMargin, .Along = Align::Center}));
    Node& place = row.AddChild().SetSize({150, 150});
    Node& rays = ui::Art(place, "podium/rays", {230, 230}).Owner();
    rays.Add<Animator>().State(
        "Turning", [&rays] { return Spin(rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(Tween::kForever); });
    Image& mark = ui::Named("Mark", ui::Art(place, {}, {150, 150}));
    Node& words = ui::Column(row, {.Gap = 4});
    return {mark, ui::Title(words, {}, {.Name = "League", .Size = theme::kDisplaySize}),
            ui::Heading(words, {}, {.Name = "Division", .Color = theme::kGold})};
}

}  // namespace tavik::podium
