/*
 * Plays a user against the kit's labels, tabs, sliders, text fields and scrolling lists, and reads
 * back both the widget's state and what the view shows. Most tests put their widget into the
 * fixture's column of 400 by 300, find it again by name, and subscribe to its events with local
 * variables that record what was raised.
 */
#include <gmock/gmock.h>

#include "core/ui/Kit.h"
#include "engine/widgets/Localize.h"
#include "support/TestView.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class WidgetsTest : public testing::Test {
protected:
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) View.Key(key);
    }

    TestView View;
    // Built on the view's canvas, so it has to be declared after the view.
    Node& Column = ui::Sized(ui::Column(View.Canvas()), {400, 300});
};

TEST_F(WidgetsTest, ALabelFollowsTheLanguageUntilItsTextIsSetByHand) {
    Label& kept = ui::Text(Column, "Common/Yes");
    // Setting a text by hand cuts the label's tie to its term, so a later change of language must
    // leave it alone.
    Label& replaced = ui::Text(Column, "Common/No").SetText("Nino");
    const auto language = [] { return Literal(fmt::format("<b>{}</b>", Localization::Current().Language())); };
    // The function is kept with the label and run again on a change of language, which suits texts
    // that are put together instead of looked up.
    Label& made = SayAnew(ui::Text(Column, {}), language);
    Label& madeThenReplaced = SayAnew(ui::Text(Column, {}), language).SetText("Nino");
    View.Language("ru");
    EXPECT_EQ(kept.Text(), "Да");
    EXPECT_EQ(replaced.Text(), "Nino");
    EXPECT_EQ(made.Text(), "<b>Russian</b>");
    EXPECT_EQ(madeThenReplaced.Text(), "Nino");
}

TEST_F(WidgetsTest, APlayersNameIsNeverReadAsMarkup) {
    const std::string name = "<color=#FF0000>Evil</color>";
    EXPECT_EQ(ui::Text(Column, Literal(name)).Text(), name);
    // Tags in the format are taken as markup and vanish from the text, while those that arrive
    // with the argument stay as plain letters.
    EXPECT_EQ(ui::Text(Column, {"<b>{0}</b> deals", name}).Text(), name + " deals");
}

TEST_F(WidgetsTest, TabsKeepExactlyOneChoice) {
    ToggleGroup& tabs = ui::Tabs(Column, {"Common/Yes", "Common/No", "Common/Later"});
    std::vector<int> chosen;
    tabs.Changed.Subscribe(tabs, [&](int index) { chosen.push_back(index); });
    // The first tab is on from the start, so tapping it raises nothing, and neither does the
    // second tap on the third. That leaves the indexes 2 and 1.
    for (const char* name : {"Yes", "Later", "Later", "No"}) View.Tap(name);
    EXPECT_THAT(chosen, ElementsAre(2, 1));
    EXPECT_FALSE(tabs.At(2).IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = ui::SliderBar(Column, "Count", 1, 9);
    slider.WholeNumbers = true;
    // A tap lands in the middle, and halfway from 1 to 9 is 5. The drag below ends far past the
    // bar and is held at 9.
    View.Tap("Count");
    EXPECT_EQ(slider.Value(), 5);
    View.Drag("Count", {600, 100});
    EXPECT_EQ(slider.Value(), 9);
}

TEST_F(WidgetsTest, AFieldEditsByCharactersWithinItsLimit) {
    TextInput& field = ui::Field(Column, "Name");
    field.CharacterLimit = 6;
    View.Tap("Name");
    // The line break is dropped and six characters are kept. They are counted as letters, not
    // bytes: a Georgian letter takes three bytes in UTF-8 and a Cyrillic one two.
    View.Type("ნი\nნო-Мария");
    EXPECT_EQ(field.Text(), "ნინო-М");

    // Backspace removes the last letter, Delete the first. The two steps with Shift select the
    // next two letters, and the typed "ab" takes their place.
    Keys({"Backspace", "Home", "Delete", "Shift+Right", "Shift+Right"});
    View.Type("ab");
    EXPECT_EQ(field.Text(), "abო-");

    // Delete, Backspace and Left then meet an empty field and must do no harm.
    Keys({"Ctrl+A", "Delete", "Backspace", "Left"});
    field.IsPassword = true;
    View.Type("secret");
    EXPECT_EQ(View.Text("Name"), "••••••");

    std::string submitted;
    field.Submitted.Subscribe(field, [&](const std::string& text) { submitted = text; });
    View.Key("Return");
    // Listeners get the real text although the field shows dots.
    EXPECT_EQ(submitted, "secret");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetsTest, AFieldKeepsItsCaretInViewAndSelectsByDragging) {
    TextInput& field = ui::Field(Column, "Name");
    View.Tap("Name");
    View.Type(std::string(80, 'w'));
    EXPECT_TRUE(field.Owner().WorldRect().Contains(field.Caret->WorldRect().Center()));

    View.Key("Home");
    View.Drag("Name", {-300, 0});
    View.Key("Backspace");
    // Of 80 letters, 61 to 74 remain, so the drag must have selected between 6 and 19, and not the
    // whole text.
    EXPECT_THAT(field.Text().size(), testing::AllOf(testing::Gt(60u), testing::Lt(75u)));
}

TEST_F(WidgetsTest, DraggingAListScrollsItOnAndClicksNothing) {
    ScrollView& scroll = ui::ScrollColumn(Column);
    int clicked = -1;
    for (int i = 0; i < 30; ++i) {
        // The index is captured by value because the loop variable changes before a click can
        // happen.
        ui::Named(std::to_string(i), ui::QuietButton(scroll.Content(), Literal(i))).OnClick(scroll, [&, i] {
            clicked = i;
        });
    }
    // The list follows the pointer for about the length of the drag and then coasts on, which the
    // 250 below shows. The press started on a button, yet no click may come of it.
    View.Drag("3", {0, -150});
    EXPECT_NEAR(scroll.Offset(), 150, 20);
    View.Wait(3);
    EXPECT_GT(scroll.Offset(), 250);
    EXPECT_EQ(clicked, -1);

    View.Tap("29");
    EXPECT_EQ(clicked, 29);
    // The tap has to scroll the last button into view, and a normalised position of 0 is the
    // bottom end.
    EXPECT_NEAR(scroll.NormalizedPosition(), 0, 0.001);
    View.Drag("29", {0, -200});
    View.Wait(2);
    // Pulled beyond its end, the list settles exactly on its limit.
    EXPECT_EQ(scroll.Offset(), scroll.MaxOffset());
    View.Wheel("Scroll", -100);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(WidgetsTest, ALongGridBuildsOnlyWhatIsSeenAndNeverAsksBeyondItsItems) {
    std::vector<int> items(10'000);
    std::iota(items.begin(), items.end(), 0);
    VirtualList& list = ui::List(Column, {.RowHeight = 100, .Columns = 2});
    list.SetCells([](Node& parent) -> Label& { return ui::Text(ui::ListRow(parent)); }, list,
                  [&](Label& label, int index) { label.SetText(std::to_string(items.at(index))); });
    list.Reload(10'000);
    // With two columns, 5000 and 5001 share a row, and 4998 and 4999 make the one above. 4997
    // belongs to the row before that, which is out of view. Of 10,000 items, no more than eight
    // cells may exist.
    list.JumpTo(5000, 1);
    View.Wait(0.1);
    EXPECT_EQ(View.Text("Cell 5001"), "5001");
    EXPECT_TRUE(View.Sees("Cell 4998"));
    EXPECT_FALSE(View.Sees("Cell 4997"));
    EXPECT_LE(list.Scroller().Content().ChildCount(), 8);

    // The data shrinks before the list is told, while it is still scrolled to about 5000.
    // Refreshing must bring it back among the three items before it fills a cell.
    items = {7, 8, 9};
    list.Refresh(3);
    View.Wait(0.1);
    EXPECT_EQ(View.Text("Cell 2"), "9");
    EXPECT_FALSE(View.Sees("Empty"));

    list.Reload(0);
    View.Wait(0.1);
    EXPECT_EQ(View.Text("List"), "Nothing here yet");
}

}  // namespace
}  // namespace tavik
