/*
 * Builds the tutorial pager from a fixed list of lessons. Each lesson becomes a card with example
 * score cells beside a heading, a text and the paging buttons. Building a card appends one slide
 * and one animation to the pager, which keeps the two lists aligned by index, as the pager's
 * switching needs.
 */
#include "base/Algorithms.h"
#include "core/ui/Kit.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "results/sheet/ScorePointView.h"
#include "results/sheet/TutorialScoreList.h"

namespace tavik {
namespace {

constexpr float kCardWidth = 900, kCardScale = 0.85f, kExampleScale = 1.4f;
constexpr float kWriteSeconds = 0.35f;

struct Example {
    ScorePoint Cell;
    ScoreLineType Type = ScoreLineType::Normal;
};

struct Lesson {
    std::string_view Topic;
    std::vector<Example> Examples;
};

std::vector<Lesson> Lessons() {
    const Example zero{{.Ordered = 1}};
    // Sum cells set `Complete` and leave `Ordered` at its default. The sum of 550 in the Premium
    // lesson is 200 more than its three cells add up to (100 + 200 + 50).
    const auto sum = [](int score, bool premium, ScoreLineType type) {
        return Example{{.Score = score, .TakenSuccess = premium, .Complete = true}, type};
    };
    return {
        {"Deals", {{{.Score = 150, .Ordered = 2}}, {{.Score = 50}}, {{.Score = 20, .Ordered = 3}}}},
        {"Taviks", {{{.Score = 100, .Ordered = 1, .TavikCount = 1}}, {{.Score = 250, .Ordered = 4, .TavikCount = 2}}}},
        {"Zeros", {{{.Score = 200, .Ordered = 3, .Debited = true}}, zero, zero, zero}},
        {"Premium",
         {{{.Score = 100, .Ordered = 1}},
          {{.Score = 200, .Ordered = 3, .Premium = true}},
          {{.Score = 50}},
          sum(550, true, ScoreLineType::SupportingScore)}},
        {"Sums", {sum(690, false, ScoreLineType::SupportingScore), sum(1540, false, ScoreLineType::TotalScore)}},
    };
}

/// A scrap of paper on which the examples appear one after the other.
Node& BuildExamples(Node& parent, const std::vector<Example>& examples) {
    Node& scrap = parent.AddChild("Examples").SetSize({208, 200});
    ui::Background(scrap, theme::kPaper);
    Node& lines = ui::At(ui::Column(scrap, {.Gap = 2}), align::Center).SetLocalScale(kExampleScale);

    std::vector<Ref<CanvasGroup>> groups;
    for (const Example& example : examples) {
        ScorePointView& cell = BuildScoreCell(lines);
        // The group is added after this call, so the count is the example's own index, starting at
        // 0.
        cell.Set(example.Type, example.Cell, CountOf(groups), false);
        groups.emplace_back(cell.Owner().Add<CanvasGroup>());
    }
    // The groups are captured by value because the local vector is gone once this function
    // returns.
    scrap.Add<Animator>().State("Writing", [groups] {
        const Tween writing = Strand();
        // `SetAlpha(0)` runs while the strand is being put together, so all cells are blank before
        // the first one fades in. Four examples take 4 * 0.35 = 1.4 seconds.
        for (const Ref<CanvasGroup>& group : groups) writing.Append(Fade(group->SetAlpha(0), 1, kWriteSeconds));
        return writing;
    });
    return scrap;
}

void BuildSlide(TutorialScoreList& pager, const Lesson& lesson, int number, int count) {
    Node& card = ui::Named(std::string(lesson.Topic), ui::Panel(pager.Owner()));
    ui::At(card, align::Bottom, {0, theme::kGap}, Vec2{kCardWidth, 0}).SetLocalScale(kCardScale);
    pager.Slides.emplace_back(ui::Hidden(card));

    Node& row = ui::Row(card, {.Gap = theme::kPadding, .Across = Align::Fill});
    pager.Animations.emplace_back(BuildExamples(row, lesson.Examples));
    Node& words = ui::Grow(ui::Column(row, {.Gap = theme::kSmallGap}));
    ui::Heading(words, fmt::format("ScoreList/Tutorial/{}/Title", lesson.Topic), {.Color = theme::kGold});
    ui::Text(words, fmt::format("ScoreList/Tutorial/{}/Text", lesson.Topic));
    ui::Spacer(words);

    Node& actions = ui::Row(words);
    ui::Grow(ui::Caption(actions, Literal(fmt::format("{} / {}", number, count))));
    // The buttons keep the pager's index within the list: the first slide has no Back, and the
    // last has Done in place of Next and Skip.
    if (number > 1) ui::QuietButton(actions, "Common/Back").OnClick(pager, &TutorialScoreList::PrevSlide);
    if (number < count) {
        ui::GoldButton(actions, "Common/Next").OnClick(pager, &TutorialScoreList::NextSlide);
        ui::At(ui::IconButton(card, "Skip", "close"), align::TopRight, {-4, -4})
            .OnClick(pager, &TutorialScoreList::Close);
    } else {
        ui::GoldButton(actions, "Common/Done").OnClick(pager, &TutorialScoreList::Close);
    }
}

}  // namespace

TutorialScoreList& BuildTutorialScoreList(Node& panel) {
    // The node is hidden before the pager is added and stays so while the slides are filled in;
    // enabling it later starts at slide 0.
    auto& pager = ui::Hidden(panel.AddChild("Lessons").Stretch()).Add<TutorialScoreList>();
    const std::vector<Lesson> lessons = Lessons();
    for (int i = 0; i < CountOf(lessons); ++i) BuildSlide(pager, lessons[i], i + 1, CountOf(lessons));
    return pager;
}

}  // namespace tavik
