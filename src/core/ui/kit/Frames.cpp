/*
 * Composes the large frames of the interface: headers, pages and dialogs. `DialogFrame` puts a
 * backdrop and a hidden content node under one root, and into the content a card with a title, a
 * scrolling body and a row of actions. `Animate` then gives the backdrop and the content to a
 * `WarningPopupAnimation` and links that with the popup.
 */
#include "core/ui/kit/Frames.h"

#include "core/ui/kit/Buttons.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/kit/Placing.h"
#include "core/ui/kit/Texts.h"
#include "core/ui/popups/WarningPopupAnimation.h"
#include "engine/draw/CanvasGroup.h"

namespace tavik::ui {
namespace {

constexpr float kBackdropDarkness = 0.5f;
/// Keeps a dialog's title clear of the cross.
constexpr float kTitleMargin = 64;

}  // namespace

HeaderView Header(Node& parent, Words title) {
    Node& root = Row(parent, {.Gap = 12, .Padding = {20, 0, theme::kMargin, 0}}).SetName("Header");
    root.SetSize({0, theme::kHeaderHeight});
    // List order is child order here: the arrow is made first and stands on the left, and the
    // growing title pushes later additions to the right.
    return {root, IconButton(root, "Back", "arrow_back"),
            Grow(Title(root, std::move(title), {.Name = "Title", .OneLine = true}))};
}

PageView Page(Node& parent, std::string name, Words title) {
    Node& root = Stretched(Column(parent, {.Gap = 0})).SetName(std::move(name));
    root.Add<Blocker>();
    Felt(root);
    return {root, Header(root, std::move(title)),
            Grow(Column(root, {.Padding = {theme::kMargin, 0, theme::kMargin, theme::kPadding}}))};
}

DialogView DialogFrame(Node& parent, std::string name, Words title, float width) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    Graphic& backdrop = *Named("Backdrop", InputCover(root, kBackdropDarkness)).Get<Graphic>();
    Node& content = Hidden(Stretched(Column(root, {.Padding = theme::kPadding, .Along = Align::Center})));
    content.Add<CanvasGroup>();

    // The body's own padding leaves room inside its mask for shadows and the scroll thumb.
    Node& card = Sized(Panel(content, {.Gap = theme::kSmallGap, .Padding = {0, theme::kPadding}}), {width, 0});
    card.SetName("Card").Get<Shape>()->SetBorder(1.5f, theme::kHairline).SetShadow(36, {0, -10}, 0.5f);
    // Read now, because the next statement moves `title` away.
    const bool hasTitle = !title.IsEmpty();
    Label& heading = Title(Row(card, {.Padding = {kTitleMargin, 0}, .Along = Align::Center}), std::move(title),
                           {.Name = "Title", .Centered = true});
    // The label is made even without a title, so the view's `Title` refers to a real label in both
    // cases.
    heading.SetActive(hasTitle);
    Node& body = ScrollColumn(card, {.Padding = {theme::kMargin, 12}}).Content();
    Node& actions = Row(
        card, {.Padding = {theme::kMargin, theme::kSmallGap, theme::kMargin, 4}, .Across = Align::Fill, .Even = true});
    // Five of these are plain nodes of one type, so the compiler won't notice two that are
    // swapped; keep the order of the struct's fields.
    return {root, backdrop, content, card, heading, body, actions};
}

Button& AddCloseButton(Node& card, Node& backdrop) {
    Button& cross = At(IconButton(card, "Close", "close"), align::TopRight, {-10, -12});
    cross.Icon->SetColor(theme::kMuted);
    // Raises the cross's own event, so its handlers serve both clicks, and does nothing while the
    // cross is inactive or unusable.
    backdrop.Add<PointerEvents>().Click.Subscribe(cross, [&cross] {
        if (cross.IsActiveAndEnabled() && cross.IsUsable()) cross.Clicked.Raise();
    });
    return cross;
}

Button& DialogView::AddCloseButton() const {
    // The `ui::` is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return ui::AddCloseButton(Card, Backdrop.Owner());
}

void DialogView::Animate(Popup& popup) const {
    // Sits on the root, which is active while the content is still hidden.
    auto& animation = Root.Add<WarningPopupAnimation>();
    animation.Blackout = Backdrop;
    animation.ContentRect = Content;
    animation.ContentGroup = Content.Get<CanvasGroup>();
    popup.Animation = animation;
    popup.Container = Content;
    popup.BlackoutType = 0;  // it dims the screen itself
}

}  // namespace tavik::ui
