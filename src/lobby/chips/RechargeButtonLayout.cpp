/*
 * Builds the recharge button into the balance's row and wires it to RechargeButton. The logic,
 * timer and animator sit on the row, while the button is a child that the logic shows and hides.
 */
#include "core/ui/Kit.h"
#include "core/ui/controls/TimerTranslated.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "lobby/chips/RechargeButton.h"
#include "store/chips/CurrencyCounter.h"

namespace tavik {

RechargeButton& BuildRechargeButton(Node& row, Label& balance, Node& chipIcon, Node& canvas) {
    row.Add<ChipsBalance>().ValueText = balance;
    auto& logic = row.Add<RechargeButton>();
    // A count-up already on the balance label is reused, so that two do not write to the same
    // text.
    logic.CurrencyCounter = balance.Owner().GetOrAdd<CurrencyCounter>();
    logic.CurrencyCounter->CounterText = balance;
    logic.CurrencyDestination = chipIcon;
    logic.AnimationsRoot = canvas;

    // Starts hidden until a reply offers chips. The logic must stay on the row: TryShowChips
    // ignores replies while its own node is inactive, so on the button it could never show itself
    // again.
    Node& button =
        ui::Hidden(ui::Sized(ui::Column(row, {.Gap = -3, .Padding = {4, 0}, .Along = Align::Center}), {96, 52}));
    ui::Background(button.SetName("Refill"), theme::kGold);
    ui::Pressable(button).OnClick(logic, &RechargeButton::RechargeChips);
    logic.Container = logic.CurrencySource = button;

    const ui::TextOptions amountLook{.Color = theme::kInk, .Weight = FontWeight::Bold, .OneLine = true};
    Node& amount = ui::Row(button, {.Gap = 2, .Along = Align::Center});
    ui::Text(amount, Literal("+"), amountLook);
    logic.RefillLabel = ui::Named("Amount", ui::Text(amount, {}, amountLook));

    const ui::TextOptions noteLook{.Size = 15, .Color = theme::kInk, .Centered = true, .OneLine = true};
    Node& title = ui::Caption(button, "Refill/Free", noteLook).Owner();
    logic.Timer = row.Add<TimerTranslated>();
    logic.Timer->lblTimer = ui::Named("Countdown", ui::Caption(button, {}, noteLook));
    logic.Timer->TextFromat = "Refill/TimeLeft";
    logic.Timer->TranslatePattern = true;

    // The states switch just the title; the countdown text is run and hidden by RechargeButton
    // through the timer.
    logic.Animator = row.Add<Animator>()
                         .State("Countdown", [&title] { return Activate(title, false); })
                         .State("Title", [&title] { return Activate(title, true); })
                         .When("Countdown", "show_title", true, "Title")
                         .When("Title", "show_title", false, "Countdown");
    return logic;
}

}  // namespace tavik
