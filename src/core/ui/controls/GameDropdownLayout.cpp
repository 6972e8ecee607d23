/*
 * Builds the drop-down's button row and its hidden list, and wires both to a `GameDropdown`.
 * `BuildDropdown` sets the type and first value, then `BuildList` hangs the list on the canvas and
 * fills it through `BuildItem`. The list node spans the canvas and catches clicks beside the plate
 * that holds the items.
 */
#include "base/Algorithms.h"
#include "core/ui/Kit.h"
#include "core/ui/controls/GameDropdown.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"

namespace tavik {
namespace {

using PickType = GameDropdown::PickType;

constexpr int kMostRows = 6;
constexpr float kListPadding = theme::kSmallGap;
constexpr float kNarrowestItem = 220;
constexpr float kMarkSize = 26;
/// Each in its own script, so that a player who cannot read the current one finds the way back.
constexpr const char* kLanguageNames[] = {"Русский", "English", "ქართული"};

// Languages appear under their own names in the list, while the button shows the short code from
// `WordsFor`. A value outside the names falls back to `WordsFor` as well.
Words ItemWords(PickType type, int value) {
    const bool isLanguage = type == PickType::languge && value >= 0 && value < CountOf(kLanguageNames);
    return isLanguage ? Literal(kLanguageNames[value]) : GameDropdown::WordsFor(type, value);
}

Node& ItemRow(Node& slot) {
    return ui::Stretched(ui::Row(slot, {.Gap = theme::kSmallGap, .Padding = {theme::kGap, 0}}));
}

// Puts two rows into the same slot, one to choose and one greyed with a lock, between which
// `SetState` switches. The click callback is set later, in `GameDropdown::Awake`.
GameDropdownItem& BuildItem(Node& slot, PickType type, int value) {
    auto& item = slot.Add<GameDropdownItem>();
    item.Value = value;

    item.ActiveContent = ItemRow(slot).SetName(fmt::format("Item {}", value));
    // The component is added even where the words are literal, because `SetSelected` changes the
    // font through it.
    item.Localize =
        ui::Grow(ui::Text(*item.ActiveContent, ItemWords(type, value), {.OneLine = true})).Owner().GetOrAdd<Localize>();
    item.SelectedMark = ui::Icon(*item.ActiveContent, "check", kMarkSize, theme::kGold).Owner();
    ui::Pressable(*item.ActiveContent).OnClick(item, &GameDropdownItem::OnClick);

    const Color faint = theme::kMuted.WithAlpha(0.6f);
    item.InactiveContent = ui::Hidden(ItemRow(slot));
    ui::Grow(ui::Text(*item.InactiveContent, ItemWords(type, value), {.Color = faint, .OneLine = true}));
    ui::Icon(*item.InactiveContent, "lock", kMarkSize, faint);
    return item;
}

void BuildList(GameDropdown& dropdown, Node& canvas, const std::vector<int>& values, float width) {
    Node& list = canvas.AddChild(dropdown.Owner().Name() + " List").Stretch().SetActive(false);
    list.Add<Layer>(dropdown.Owner().GetInParents<Layer>()->Order());
    dropdown.ItemsGO = list;
    dropdown.Blackout = list.Add<Shape>(kClear);
    list.Add<PointerEvents>().Click.Subscribe(dropdown, &GameDropdown::HideItems);
    // Added before the plate, so that the growing frame lies behind the items, and under the same
    // parent, as `EndRect` needs to be its sibling.
    dropdown.FakeRect = list.AddChild();
    dropdown.FakeImage = ui::Background(*dropdown.FakeRect, theme::kControl);

    // Both divisions round up: 14 values give 3 columns and then 5 rows. An empty list would
    // divide by zero here, but `values.at(0)` in `BuildDropdown` throws first.
    const int columns = (CountOf(values) + kMostRows - 1) / kMostRows;
    const int rows = (CountOf(values) + columns - 1) / columns;
    const Vec2 padding{kListPadding, kListPadding};
    // At a width of 260 a single column gets 244. Two would get 122 each and are widened to 220,
    // so the plate then grows wider than the button.
    const Vec2 cell{std::max((width - 2 * kListPadding) / static_cast<float>(columns), kNarrowestItem),
                    theme::kControlHeight};
    const auto cells = [&](int across, int down) {
        return cell * Vec2{static_cast<float>(across), static_cast<float>(down)};
    };

    Node& plate = list.AddChild("Items").SetSize(cells(columns, rows) + padding * 2);
    ui::Background(plate, theme::kControl).SetShadow(20, {0, -6}, 0.45f);
    // Keeps a click on the plate from reaching the list behind it, which would close it.
    plate.Add<Blocker>();
    dropdown.EndRect = plate;
    dropdown.ItemsGroup = plate.Add<CanvasGroup>();
    for (int i = 0; i < CountOf(values); ++i) {
        // Fills column by column. With 5 rows, the item at index 7 goes to column 1, row 2; y is
        // negated because it points up and the slots run down from the top left.
        Node& slot = plate.AddChild().Place(align::TopLeft, (padding + cells(i / rows, i % rows)) * Vec2{1, -1}, cell);
        dropdown.Items.emplace_back(BuildItem(slot, dropdown.PickTypeValue, values[i]));
    }
}

}  // namespace

DropdownView BuildDropdown(Node& parent, std::string name, PickType type, const std::vector<int>& values, float width) {
    Node& root = ui::Row(parent, {.Gap = theme::kSmallGap, .Padding = {20, 0, 12, 0}}).SetName(std::move(name));
    ui::Background(root.SetSize({width, theme::kControlHeight}), theme::kControl);
    auto& dropdown = root.Add<GameDropdown>();
    dropdown.PickTypeValue = type;
    // `at` throws on an empty list. The type has to be set before `BuildList`, which reads it for
    // the items' words.
    dropdown.Value = values.at(0);
    dropdown.StartRect = root;
    dropdown.CurrentTypeLabel =
        ui::Grow(ui::Text(root, {}, {.Name = "Value", .Weight = FontWeight::Medium, .OneLine = true}));
    ui::Icon(root, "expand_more", theme::kIconSize, theme::kMuted);
    BuildList(dropdown, Ref(parent.GetInParents<Canvas>())->Owner(), values, width);

    // A lambda, since `ShowItems` is overloaded and its bare name would be ambiguous.
    Button& button = ui::Pressable(root).OnClick(dropdown, [&dropdown] { dropdown.ShowItems(); });
    return {root, button, dropdown};
}

}  // namespace tavik
