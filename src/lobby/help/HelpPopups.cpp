/*
 * Builds the help book as one dialog per chapter, each with its own strip of the same tabs.
 * BuildHelpPopups registers a builder for each entry of kChapters, BuildChapter makes the dialog
 * when its type is first shown, and the entry's Build function fills the body. Choosing a tab
 * shows another dialog and hides the current one, so the chapter index ties popup type, tab and
 * content together.
 */
#include "lobby/help/HelpPopups.h"

#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "records/UserRating.h"

namespace tavik {
namespace {

constexpr float kBookWidth = 1040;
constexpr Vec2 kPictureRoom{150, 124};
constexpr Vec2 kCardSize{72, 106};

/// A heading and a paragraph, beside an icon or a fan of cards.
struct Topic {
    // Also the stem of the text keys: "Goal" reads "Help/Goal/Title" and "Help/Goal/Text".
    std::string_view Name;
    // Used when Cards is empty; otherwise the fan takes its place.
    std::string_view Icon;
    std::vector<std::string_view> Cards = {};
};

void BuildFan(Node& picture, const std::vector<std::string_view>& cards) {
    // Steps are centred on zero: three cards get -1, 0 and 1, so x is -28, 0, 28, y is -3, 0, -3
    // and the tilt is 9, 0, -9 degrees. Needs at least one card, which BuildTopics checks.
    float step = -static_cast<float>(cards.size() - 1) / 2;
    for (const std::string_view card : cards) {
        Node& node = ui::Art(picture, fmt::format("decks/deck_standard/{}", card), kCardSize).Owner();
        node.SetAnchoredPosition({28 * step, -3 * step * step}).SetLocalEulerAngles({0, 0, -9 * step});
        ++step;
    }
}

void BuildTopics(Node& body, const std::vector<Topic>& topics) {
    for (const Topic& topic : topics) {
        Node& row = ui::ListRow(body, {.Gap = 20, .Padding = {theme::kGap, theme::kGap, theme::kPadding, theme::kGap}});
        Node& picture = row.SetName(std::string(topic.Name)).AddChild().SetSize(kPictureRoom);
        if (topic.Cards.empty()) {
            // The icon lowers the picture's height but keeps the width of a fan, so the text
            // beside both kinds starts at the same place.
            ui::Icon(picture.SetSize({kPictureRoom.x, 64}), topic.Icon, 64, theme::kGold);
        } else {
            BuildFan(picture, topic.Cards);
        }
        Node& lines = ui::Grow(ui::Column(row, {.Gap = 6}));
        ui::Heading(lines, fmt::format("Help/{}/Title", topic.Name), {.Color = theme::kGold});
        ui::Text(lines, fmt::format("Help/{}/Text", topic.Name), {.Size = 21});
    }
}

void BuildRules(Node& body) {
    BuildTopics(body, {{"Goal", "flag"},
                       {"Deck", {}, {"rank_6 suit_H", "rank_Q suit_C", "rank_A suit_D"}},
                       {"Trump", {}, {"rank_I suit_I", "rank_10 suit_H"}},
                       {"Bids", "record_voice_over"},
                       {"Tricks", {}, {"rank_9 suit_S", "rank_J suit_S", "rank_K suit_S"}},
                       {"Tavik", {}, {"rank_15 suit_T color_1", "rank_15 suit_T color_2"}},
                       {"Score", "edit_note"},
                       {"Premium", "workspace_premium"}});
}

void BuildGameTypes(Node& body) {
    BuildTopics(body, {{"Length", "schedule"},
                       {"Classic", "account_balance"},
                       {"Yard", "park"},
                       {"Negative", "remove_circle_outline"},
                       {"Ways", "groups"}});
}

void BuildLeagues(Node& body) {
    Node& ladder = ui::Grid(body, {.Columns = 4, .Gap = theme::kSmallGap});
    // Runs up to and including `tavik`, so the enum's values have to be contiguous from 0, and a
    // league placed after it would not appear.
    for (int league = 0; league <= static_cast<int>(TLeague::tavik); ++league) {
        // The name goes into both the picture's path and the text key, so a renamed league needs
        // both to follow.
        const std::string_view name = NameOf(TLeague{league});
        Node& cell = ui::ListRow(ladder, {.Gap = theme::kSmallGap, .Padding = theme::kSmallGap});
        ui::Art(cell, fmt::format("leagues/league mark {}", name), {72, 72});
        ui::Grow(ui::Text(cell, fmt::format("Common/Leagues/{}", name), {.Size = 20}));
    }
    BuildTopics(body, {{"Rating", "star"}, {"Promotion", "trending_up"}, {"Relegation", "trending_down"}});
}

struct Chapter {
    PopupType Type;
    const char* Title;
    void (*Build)(Node& body);
};

// The order here is the order of the tabs, and a tab's number is used directly as an index into
// this table.
constexpr Chapter kChapters[] = {
    {PopupType::GameRules, "Help/Rules", BuildRules},
    {PopupType::GameTypes, "Help/Kinds", BuildGameTypes},
    {PopupType::LeaguesDescriptions, "Help/Leagues", BuildLeagues},
};

void BuildChapter(Node& canvas, int index) {
    // The table has static lifetime, so the OnShow handler below may keep this reference.
    const Chapter& chapter = kChapters[index];
    const auto dialog = ui::Dialog(canvas, chapter.Type, "Help/Title", kBookWidth).Closable();
    ui::Grow(dialog.Card);
    ui::Grow(*dialog.Body.Parent());
    ui::Hidden(dialog.Actions);

    std::vector<Words> titles;
    for (const Chapter& each : kChapters) titles.emplace_back(each.Title);
    Node& strip = ui::Column(dialog.Card, {.Padding = {theme::kMargin, 4}});
    // The strip is created after the dialog's own parts, so it is moved up to follow the card's
    // first child.
    strip.SetSiblingIndex(1);
    ToggleGroup& tabs = ui::Tabs(strip, titles);
    // Selected without raising Changed, as this only marks the dialog's own chapter.
    tabs.SelectSilently(index);
    tabs.Changed.Subscribe(tabs, [&tabs, index](int chosen) {
        // The press has moved the mark on this dialog's strip. It is put back so that the strip is
        // right when this chapter is shown again.
        tabs.SelectSilently(index);
        Popups().ShowImmediatelyPopup(kChapters[chosen].Type);
        Popups().HideImmediatelyPopup(kChapters[index].Type);
    });

    // Most visits to the menu never open the book, so its pages are written on first sight.
    dialog.Popup.OnShow.Subscribe(dialog.Popup, [&body = dialog.Body, &chapter] {
        // An empty body means the pages are not written yet; later shows find children and keep
        // them.
        if (body.ChildCount() == 0) chapter.Build(body);
    });
}

}  // namespace

void BuildHelpPopups(Node& canvas) {
    // The builder may run long after this call, so it holds a Ref and does nothing if the canvas
    // is gone by then.
    const Ref<Node> parent = canvas;
    for (int index = 0; index < std::ssize(kChapters); ++index) {
        Popups().AddOnFirstShow({kChapters[index].Type}, [parent, index] {
            if (parent) BuildChapter(*parent, index);
        });
    }
}

}  // namespace tavik
