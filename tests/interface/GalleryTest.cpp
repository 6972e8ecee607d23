/*
 * Lays out the interface kit on one page, photographs it on several screens and languages, and
 * searches the view's tree for text that was cut off. A second test renders a bent card at five
 * angles and reads pixels back. The page is made by small builders that nest into each other, and
 * one of them doubles as the cell builder of a list.
 */
#include <gmock/gmock.h>

#include "core/ui/Kit.h"
#include "core/ui/popups/PopupController.h"
#include "engine/draw/CardMesh.h"
#include "engine/draw/Display.h"
#include "support/TestView.h"

namespace tavik {
namespace {

// Shows controls in contrasting states side by side, such as a disabled button among enabled ones
// and a switch off next to one that is on, so that one picture covers them.
void BuildControls(Node& panel) {
    ui::Tabs(panel, {"Common/Rules/Classic", "Common/Rules/Yard", "Common/Rules/Negative"});
    Node& buttons = ui::Row(panel, {.Even = true});
    ui::GoldButton(buttons, "Common/Play", "play_arrow");
    ui::QuietButton(buttons, "Common/Retry");
    ui::DangerButton(buttons, "Common/Delete");
    Node& lesser = ui::Row(panel, {.Along = Align::Fill});
    ui::GoldButton(lesser, "Common/Buy").SetInteractable(false);
    ui::TextButton(lesser, "Common/Later");
    ui::RoundButton(lesser, "Chat", "chat");
    ui::Spinner(lesser);
    ui::Field(panel, "Name", "Common/Empty", "person");
    ui::SliderBar(ui::SettingRow(panel, "Common/Rules/Custom", "music_note"), "Volume").SetValue(0.6f);
    Node& row = ui::SettingRow(panel, "Common/GameType/Short", "timer");
    ui::Switch(row, "Off");
    ui::Switch(row, "On").SetOn(true);
    Node& last = ui::Row(panel);
    ui::Grow(ui::ProgressBar(last)).SetFillAmount(0.7f);
    ui::Badge(last, Literal(12));
}

// Returns the name label, the one part that differs between rows: the list hands it back to the
// filling function whenever a cell is given an index.
Label& BuildPlayerRow(Node& parent) {
    Node& row = ui::ListRow(parent);
    ui::Avatar(row, 56, theme::kGold);
    Node& lines = ui::Grow(ui::Column(row, {.Gap = 0}));
    Label& name = ui::Text(lines, {}, {.OneLine = true});
    ui::Caption(lines, "Common/Leagues/platinum");
    ui::Chips(row, Literal(2450));
    return name;
}

void BuildGallery(Node& canvas) {
    Node& columns =
        ui::Grow(ui::Row(ui::Page(canvas, "Gallery", "Common/Leagues/tavik").Body, {.Across = Align::Fill}));
    BuildControls(ui::Grow(ui::Panel(columns), 1.3f));
    Node& right = ui::Grow(ui::Panel(columns));
    ui::MenuItem(right, "Common/Buy", "storefront");
    ui::Divider(right);
    // Fifty rows are more than the panel can show at once. The name mixes Cyrillic and Georgian
    // letters, so a single label needs both scripts.
    ui::List(right)
        .SetCells(BuildPlayerRow, canvas, [](Label& name, int) { name.SetText("Марина ლევანი"); })
        .Reload(50);
    // A list without items shows its text for emptiness, which has to fit as well.
    ui::List(right).Reload(0);

    // The dialog is only built here. It stays out of the way until the test shows the popup of
    // this type.
    const auto dialog = ui::Dialog(canvas, PopupType::NoChips, "Common/Error").Closable();
    ui::Emblem(dialog.Body, "wifi_off");
    ui::Paragraph(dialog.Body,
                  Literal("The table will wait for you for a minute. Check your connection and try again."));
    ui::QuietButton(dialog.Actions, "Common/Cancel").OnClick(dialog.Popup, &Popup::Hide);
    ui::GoldButton(dialog.Actions, "Common/Retry");
}

TEST(Kit, CutsNothingOffOnAnyScreenInAnyLanguage) {
    // Each screen is paired with one language, which makes three runs instead of nine.
    const std::pair<Vec2, const char*> cases[] = {{{1334, 750}, "en"}, {{1024, 768}, "ka"}, {{2436, 1125}, "ru"}};
    for (const auto& [size, language] : cases) {
        TestView view(size);
        BuildGallery(view.Canvas());
        // The language changes after the page is built, so labels that already exist must take
        // their new text and be laid out again.
        view.Language(language);
        view.Tap("Name");
        view.Type("Nino ნინო");
        // Selects the last letter typed, so the picture holds a caret and a selection too.
        view.Key("Shift+Left");
        view.Picture(fmt::format("kit-{}", language));
        EXPECT_EQ(view.Text("Play"), Translate("Common/Play"));

        Popups().ShowPopup(PopupType::NoChips);
        ui::Toast("Common/Done");
        view.Picture(fmt::format("kit-dialog-{}", language));
        // The tree marks a text that does not fit with these words. It is read while the dialog
        // and the toast are up, so theirs are covered as well.
        EXPECT_THAT(view.Tree(), testing::Not(testing::HasSubstr("(cut off)")));
    }
}

TEST(Kit, ABentCardTurnsFromItsBackToItsFace) {
    constexpr Color kFelt = Color::Hex(0x17594A);
    TestView view(Screen::kTableUnits);
    App().Root().AddChild().Add<Canvas>(-1).Owner().Add<Shape>(kFelt);
    for (const float step : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        // Steps 0 to 4 give x from -430 to 430 and turns of 0, 45, 90, 135 and 180 degrees. The
        // spacing of 215 keeps cards 180 wide apart.
        Node& node = App().Root().AddChild().SetSize({180, 265}).SetLocalPosition({(step - 2) * 215, 0});
        auto& card = node.SetLocalEulerAngles({0, step * 45, 0}).Add<CardMesh>();
        card.SetBack(Sprite::Art("decks/deck_standard/rank_I suit_I"));
        card.SetFace(Sprite::Art("decks/deck_standard/rank_Q suit_H"));
        node.Add<MeshBend>().SetAngle(80);
    }
    view.Picture("kit-turning-card");

    // Seen edge on, a flat card would be a line.
    const Picture shot = Display::Capture();
    int covered = 0;
    // Walks 120 pixels through the middle of the picture, where the card turned by 90 degrees
    // stands, and counts those that differ from the corner pixel, which shows bare felt. The bend
    // must make more than 15 of them visible.
    for (int x = -60; x < 60; ++x) covered += shot.At(shot.Width() / 2 + x, shot.Height() / 2) != shot.At(0, 0);
    EXPECT_GT(covered, 15);
}

}  // namespace
}  // namespace tavik
