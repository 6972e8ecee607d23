/*
 * Builds the paper of a score sheet and fills in the references that `ScoreSheet` and
 * `ScorePointView` later write through. `RulingsOf` decides the rows; their number sets the height
 * of the paper, and `BuildRows` makes one printed row and one hidden handwritten row for each.
 * Columns, rows and the head share the same measures, so print and ink line up. Nodes are added
 * from back to front.
 */
#include "base/Algorithms.h"
#include "core/ui/Kit.h"
#include "results/sheet/FloatView.h"
#include "results/sheet/ScoreLineView.h"
#include "results/sheet/ScorePointView.h"
#include "results/sheet/ScoreSheet.h"
#include "results/sheet/SpriteArraysDictionary.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {
namespace {

constexpr Vec2 kCell = ScorePointView::kSize;
// With four seats the paper is 44 + 4 * 128 = 556 wide.
constexpr float kMarginWidth = 44, kPaperWidth = kMarginWidth + kSeatCount * kCell.x;
constexpr float kHeadHeight = 52, kFootHeight = 34, kAroundPaper = 16;
/// `ScoreView::Show` scrolls by a row's local height, which suits a first row at this one.
constexpr float kFirstRowY = 355;
constexpr Vec2 kNoteSize{168, 212};

constexpr Color kRule = Color::Hex(0xC5D6E6), kMarginRule = Color::Hex(0xE9A3A0), kPrint = Color::Hex(0x8496A6);
constexpr Color kPen = Color::Hex(0x22388C);
constexpr Color kSubtotalBand = Color::Hex(0xEDF0EE), kTotalBand = Color::Hex(0xFAEBC4), kNote = Color::Hex(0xFDEFB2);

/// What is printed on the paper for a row.
struct Ruling {
    // The number of cards in the deal, or the sign of a sum.
    std::string Margin;
    Color Band = kClear;
};

// Each character stands for one deal, 8 on the short sheet and 24 on the normal one. A deal listed
// in `pools` closes its pool and is followed by a subtotal, and from the second pool on by a total
// as well, so three pools would add 3 + 2 rows. `ScoreSheet` fills rows by index, so this order
// has to match that of the interpreted score lines.
std::vector<Ruling> RulingsOf(bool isShort) {
    const std::string_view cardsPerDeal = isShort ? "99999999" : "123456789999876543219999";
    const std::vector<int> pools = ScoreInterpreter::PoolsOf(isShort);
    std::vector<Ruling> rulings;
    for (int deal = 0; deal < CountOf(cardsPerDeal); ++deal) {
        rulings.push_back({std::string(1, cardsPerDeal[deal])});
        if (!Includes(pools, deal)) continue;
        rulings.push_back({"=", kSubtotalBand});
        if (deal != pools.front()) rulings.push_back({"Σ", kTotalBand});
    }
    return rulings;
}

/// The middle of column 0 to 3, from the middle of the paper.
float ColumnX(int column) {
    // Column 0 lies at 44 - 278 + 64 = -170, and the others follow at -42, 86 and 214. The last
    // one ends at 278, the edge of the paper.
    return kMarginWidth - kPaperWidth / 2 + (static_cast<float>(column) + 0.5f) * kCell.x;
}

Node& Put(Node& parent, std::string name, Vec2 position, Vec2 size = {}) {
    return parent.AddChild(std::move(name)).Place(align::Center, position, size);
}

// Starts hidden, since a cell switches on just the marks it needs.
Image& BuildMark(Node& cell, std::string name, Vec2 position, std::string_view code = {}) {
    const Sprite sprite = SpriteArraysDictionary::Handwriting().GetSprite(code, 0);
    return ui::Hidden(Put(cell, std::move(name), position, sprite.Size()).Add<Image>(sprite));
}

void RuleColumns(Node& paper) {
    for (int column = 0; column < kSeatCount; ++column) {
        // The line stands at the left edge of its column. That of column 0, at -234, divides the
        // margin from the cells and is therefore wider and in another colour.
        Node& line =
            paper.AddChild().SetAnchors(align::Bottom, align::Top).SetSizeDelta({column == 0 ? 2.0f : 1.2f, 0});
        line.SetAnchoredX(ColumnX(column) - kCell.x / 2).Add<Shape>(column == 0 ? kMarginRule : kRule);
    }
}

void RuleRow(Node& rows, float y, const Ruling& ruling) {
    // Deals have a clear band, so no shape is made for them.
    if (ruling.Band != kClear) Put(rows, {}, {0, y}, {kPaperWidth, kCell.y}).Add<Shape>(ruling.Band);
    Put(rows, {}, {0, y - kCell.y / 2}, {kPaperWidth, 1.2f}).Add<Shape>(kRule);
    // The middle of the margin: (44 - 556) / 2 = -256.
    Put(rows, {}, {(kMarginWidth - kPaperWidth) / 2, y}).Add<Label>(ruling.Margin, 16.0f, kPrint);
}

ScoreLineView& BuildRow(Node& rows, float y) {
    auto& row = ui::Hidden(Put(rows, "Row", {0, y}, {kPaperWidth, kCell.y}).Add<ScoreLineView>());
    // The row's own node serves as its container.
    row.Container = row.Owner();
    for (int column = 0; column < kSeatCount; ++column) {
        row.ScorePoints[column] = ui::At(BuildScoreCell(row.Owner()), align::Center, {ColumnX(column), 0});
    }
    return row;
}

void BuildRows(Node& paper, ScoreSheet& sheet, const std::vector<Ruling>& rulings) {
    // Puts the first row, at a local 355, right under the head: 355 - 422 = -67, which is the
    // head's 52 and half a row. The print and the ink both take this origin, so the writing falls
    // on its ruled row.
    const Vec2 origin{0, -kHeadHeight - kCell.y / 2 - kFirstRowY};
    Node& print = paper.AddChild().Place(align::Top, origin, {});
    RuleColumns(paper.AddChild().Stretch(0, 0, 0, kFootHeight));
    Node& ink = paper.AddChild("Rows").Place(align::Top, origin, {});

    float y = kFirstRowY;
    for (const Ruling& ruling : rulings) {
        RuleRow(print, y, ruling);
        // Appended from the top down, the order in which `ScoreSheet` indexes them.
        sheet.ScoreLineViews.emplace_back(BuildRow(ink, y));
        y -= kCell.y;
    }
}

Label& BuildName(Node& parent, Vec2 position, float width) {
    return Put(parent, "Name", position, {width, 32})
        .Add<Label>("", 20.0f, kPen)
        .SetWeight(FontWeight::Medium)
        .SetWraps(false);
}

void BuildNames(Node& head, ScoreSheet& sheet) {
    // The head has its own paper and column lines because it slides over the rows while the sheet
    // scrolls.
    ui::Background(head, theme::kPaper, theme::kSmallGap);
    RuleColumns(head);
    head.AddChild().Place(align::Bottom, {}, {kPaperWidth, 2}).Add<Shape>(kPrint);
    for (int column = 0; column < kSeatCount; ++column) {
        sheet.Names[column] = BuildName(head, {ColumnX(column), -2}, kCell.x - 12);
    }
}

/// A note stuck beside the paper.
void BuildPlaces(Node& head, ScoreSheet& sheet) {
    constexpr float kLineHeight = 46;
    // A child of the head, so it stays in view together with the names. The offset is the note's
    // own width and a gap of 12.
    Node& note = ui::Hidden(head.AddChild("Places").Place(align::TopRight, {kNoteSize.x + 12, -14}, kNoteSize));
    sheet.Podium = note.SetLocalEulerAngles({0, 0, -2});
    ui::Background(note, kNote, 3).SetShadow(8);
    note.AddChild().Place(align::Top, {0, 10}, {70, 22}).Add<Shape>(kWhite.WithAlpha(0.45f));
    for (int line = 0; line < kSeatCount; ++line) {
        // The four lines lie at 65, 19, -27 and -73.
        const float y = (1.5f - static_cast<float>(line)) * kLineHeight - 4;
        sheet.PlaceNumbers[line] = Put(note, "Place", {-56, y}).Add<Image>();
        sheet.PlaceNames[line] = BuildName(note, {24, y}, 108).SetAlignment(align::Left).SetMinScale(0.5f);
        // Here the index is a place, while the number and the name above go by column. `SetPodium`
        // joins the two by giving a column the sprite of its player's place.
        sheet.PlaceSprites[line] =
            SpriteArraysDictionary::Handwriting().GetSprite(fmt::format("place_{}", line + 1), 0);
    }
}

}  // namespace

ScorePointView& BuildScoreCell(Node& parent) {
    Node& root = parent.AddChild("Cell").SetSize(kCell);
    auto& cell = root.Add<ScorePointView>();
    cell.SpriteDictionary = SpriteArraysDictionary::Handwriting();
    // Shares its spot with the bid; the two never show together, as one belongs to pool scores and
    // the other to deals.
    cell.Prem = BuildMark(root, "Premium", {-46, 0});
    cell.Order = BuildMark(root, "Bid", {-46, 0});
    cell.Score = BuildMark(root, "Score", {8, 0});
    // Lies on the score and is added after it, so that the strike is drawn over the digits.
    cell.Delete = BuildMark(root, "Strike", {8, 0});
    cell.CheckMark = BuildMark(root, "Doubled", {46, 1});
    cell.Dot1 = BuildMark(root, "Dot", {-32, 0}, "dot");
    cell.Dot2 = BuildMark(root, "Dot", {-31, 4}, "dot");
    cell.Dot3 = BuildMark(root, "Dot", {-32, -4}, "dot");

    cell.Sum = ui::Hidden(Put(root, "Sum", {14, 0}).Add<FloatView>());
    cell.Sum->Sprites = cell.SpriteDictionary;
    // The digits are children of the sum, so switching the sum off hides them too.
    for (Ref<Image>& digit : cell.Sum->num) digit = BuildMark(cell.Sum->Owner(), "Digit", {});
    return cell;
}

ScoreSheet& BuildScoreSheet(Node& parent, bool isShort) {
    const std::vector<Ruling> rulings = RulingsOf(isShort);
    // Grows with the rows: ten of them would make 52 + 300 + 34 = 386.
    const Vec2 paperSize{kPaperWidth, kHeadHeight + kCell.y * static_cast<float>(rulings.size()) + kFootHeight};

    // Hidden until `ScoreView::SetState` chooses between the short and the normal sheet.
    Node& root = ui::Hidden(parent.AddChild(isShort ? "ShortSheet" : "NormalSheet"));
    auto& sheet = root.SetSize({0, paperSize.y + 2 * kAroundPaper}).Add<ScoreSheet>();
    sheet.Container = root;
    Node& paper = root.AddChild("Inner").Place(align::Top, {0, -kAroundPaper}, paperSize);
    sheet.ContainerIn = paper;

    // Reaches 2 past the paper and is added before it, so only a rim of the glow shows.
    Shape& glow = ui::Background(paper.AddChild("Glow").Stretch(-2), theme::kGold.WithAlpha(0.45f));
    sheet.BackgroundEndOfGame = ui::Hidden(glow.SetSoftness(12).Owner());
    ui::Background(paper.AddChild().Stretch(), theme::kPaper, theme::kSmallGap).SetShadow(10);
    BuildRows(paper, sheet, rulings);
    sheet.GameId = paper.AddChild("GameId")
                       .Place(align::Bottom, {}, {kPaperWidth - 32, kFootHeight})
                       .Add<Label>("", 14.0f, kPrint)
                       .SetAlignment(align::Right)
                       .SetWraps(false);

    // Added after the rows so that it covers them when they scroll beneath it. It is looked up by
    // this name to be held in view.
    Node& head = paper.AddChild("Head").Place(align::Top, {}, {kPaperWidth, kHeadHeight});
    BuildNames(head, sheet);
    BuildPlaces(head, sheet);
    return sheet;
}

}  // namespace tavik
