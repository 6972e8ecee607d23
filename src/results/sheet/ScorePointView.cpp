/*
 * Draws one seat's entry in one row of the sheet by switching ready-made pictures on and off.
 * `Set` picks a writer by the type of the row, and the writers build on one another: a deal starts
 * from its bid, and a pool score from its sum. Both chains begin with `HideAll`, so a cell can be
 * rewritten as another type without leftovers.
 */
#include "results/sheet/ScorePointView.h"

#include "engine/draw/Image.h"
#include "results/sheet/FloatView.h"
#include "results/sheet/SpriteArraysDictionary.h"

namespace tavik {
namespace {

constexpr float kUnfinishedOpacity = 0.5f;

// Gives 120 as "120", -200 as "neg_200" and 0 as its own word. The score is widened before the
// sign is turned, since the lowest `int` has no positive counterpart.
std::string CodeOfScore(int score) {
    if (score == 0) return "shtanga";
    return score > 0 ? std::to_string(score) : fmt::format("neg_{}", -std::int64_t{score});
}

}  // namespace

void ScorePointView::Set(ScoreLineType type, const ScorePoint& cell, int index, bool precalculate) {
    switch (type) {
        case ScoreLineType::Normal: return SetNormal(cell, index);
        case ScoreLineType::SupportingScore: return SetPoolScore(cell, index, precalculate);
        case ScoreLineType::TotalScore: return SetTotalScore(cell, index, precalculate);
        case ScoreLineType::NormalOrders: return SetOrders(cell, index);
        case ScoreLineType::Hidden: return;
    }
}

void ScorePointView::SetNormal(const ScorePoint& cell, int index) {
    // Must come first, as it clears the cell before writing the bid.
    SetOrders(cell, index);
    Write(*Score, CodeOfScore(cell.Score), index);
    // One card lights the middle dot alone, two light the outer pair, and another count leaves the
    // three dark.
    Dot1->SetActive(cell.TavikCount == 1);
    Dot2->SetActive(cell.TavikCount == 2);
    Dot3->SetActive(cell.TavikCount == 2);
    if (cell.Debited) Write(*Delete, "delete", index);
    if (cell.Premium) Write(*CheckMark, "premiya_galka", index);
}

void ScorePointView::SetPoolScore(const ScorePoint& cell, int index, bool precalculate) {
    SetTotalScore(cell, index, precalculate);
    // Written even where the sum above was left blank because the pool is unfinished.
    if (!cell.TakenSuccess) {
        Write(*Prem, "no_prem", index);
    } else if (cell.Complete) {
        Write(*Prem, "premiya", index);
    }
}

void ScorePointView::SetTotalScore(const ScorePoint& cell, int index, bool precalculate) {
    HideAll();
    // The cell is already cleared here, so an unfinished sum stays blank unless it is to be
    // pencilled in.
    if (!cell.Complete && !precalculate) return;
    SetAplpha(cell.Complete ? 1 : kUnfinishedOpacity);
    Sum->Set(cell.Score, index);
    Sum->SetActive(true);
}

void ScorePointView::SetOrders(const ScorePoint& cell, int index) {
    HideAll();
    Write(*Order, cell.Ordered == 0 ? "pas" : std::to_string(cell.Ordered), index);
}

void ScorePointView::HideAll() {
    for (const Ref<Image>& part : {Prem, Order, Score, Delete, CheckMark, Dot1, Dot2, Dot3}) part->SetActive(false);
    Sum->SetActive(false);
}

void ScorePointView::SetAplpha(float opacity) {
    // `Prem` is left out, so its mark does not fade with a pencilled sum.
    for (const Ref<Image>& part : {Order, Score, Delete, CheckMark, Dot1, Dot2, Dot3}) {
        part->SetColor(kWhite.WithAlpha(opacity));
    }
    Sum->SetOpacity(opacity);
}

void ScorePointView::Write(Image& image, std::string_view code, int index) const {
    image.SetSprite(SpriteDictionary->GetSprite(code, index)).SetNativeSize().SetActive(true);
}

}  // namespace tavik
