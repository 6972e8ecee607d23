#include "results/sheet/FloatView.h"

#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "results/sheet/SpriteArraysDictionary.h"

namespace tavik {
namespace {

using Places = std::array<Vec2, 6>;

// Where each image goes, for one, two and three digits before the comma.
// clang-format off
constexpr Places kPositive[] = {
    {{{},        {-17.15f}, {-6.16f, -7}, {4.72f}}},
    {{{},        {-22.1f},  {-4.85f},     {3.3f, -7.5f}, {13.88f}}},
    {{{},        {-28.33f}, {-15.5f},     {1.78f},       {9.93f, -7.5f},  {21.25f}}},
};
constexpr Places kNegative[] = {
    {{{-25.55f}, {-10.65f}, {0.46f, -7},  {11.22f}}},
    {{{-30.6f},  {-15.6f},  {-1.65f},     {9.8f, -7.5f}, {20.38f}}},
    {{{-36.83f}, {-21.83f}, {-9},         {8.28f},       {16.43f, -7.5f}, {27.75f}}},
};
// clang-format on

}  // namespace

void FloatView::Set(int value, int index) {
    const std::int64_t tenths = std::abs(std::int64_t{value}) / 10;
    std::string whole = std::to_string(tenths / 10);
    if (whole.size() > std::size(kPositive)) whole.erase(0, whole.size() - std::size(kPositive));

    std::vector<std::string> codes{value < 0 ? "minus" : ""};
    for (const char digit : whole) codes.push_back(fmt::format("p_{}", digit));
    codes.emplace_back("p_zpt");
    codes.push_back(fmt::format("p_{}", tenths % 10));
    codes.resize(num.size());

    const Places& places = (value < 0 ? kNegative : kPositive)[whole.size() - 1];
    for (std::size_t i = 0; i < num.size(); ++i) {
        num[i]->Owner().SetAnchoredPosition(places[i]).SetActive(!codes[i].empty());
        num[i]->SetSprite(Sprites->GetSprite(codes[i], index)).SetNativeSize();
    }
}

void FloatView::SetOpacity(float opacity) {
    for (const Ref<Image>& image : num) image->SetColor(kWhite.WithAlpha(opacity));
}

}  // namespace tavik
