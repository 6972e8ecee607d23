#pragma once

#include "core/ui/Theme.h"
#include "core/ui/popups/Popup.h"
#include "engine/Localization.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

namespace tavik::ui {

/// A row with a back arrow and a title. What is added to `Root` sits at its right end.
struct HeaderView {
    Node& Root;
    Button& Back;
    Label& Title;
};
HeaderView Header(Node& parent, Words title);

/// A screen that fills its parent: felt, a header, and a column for the rest.
struct PageView {
    Node& Root;
    HeaderView Header;
    Node& Body;
};
PageView Page(Node& parent, std::string name, Words title);

/// A cross in the corner of a card, which a click on its backdrop presses too.
Button& AddCloseButton(Node& card, Node& backdrop);

/// A card in the middle of a dimmed screen. Its body scrolls where the screen is too low for it.
struct DialogView {
    /// Always active; the two below it start inactive.
    Node& Root;
    Graphic& Backdrop;
    /// Holds the card and has a `CanvasGroup`.
    Node& Content;
    Node& Card;
    /// Inactive if the dialog was built without one.
    Label& Title;
    /// A column.
    Node& Body;
    /// A row of equally wide buttons.
    Node& Actions;

    /// Adds a component to `Root`.
    template <class Logic>
    Logic& Add() const {
        return Root.Add<Logic>();
    }
    /// Adds a cross to the corner of the card. A click beside the card presses it too.
    Button& AddCloseButton() const;
    /// Has a popup on `Root` show and hide the card in the warning style.
    void Animate(tavik::Popup& popup) const;
};
DialogView DialogFrame(Node& parent, std::string name, Words title, float width = theme::kDialogWidth);

template <class Kind>
struct PopupDialog : DialogView {
    Kind& Popup;

    /// Adds a cross that hides the popup.
    PopupDialog Closable() const {
        AddCloseButton().OnClick(Popup, [&popup = Popup] { popup.Hide(); });
        return *this;
    }
};

/// A dialog that `Popups()` opens by its type, after which it is named. `Kind` is `Popup` or a class derived from it.
template <class Kind = Popup>
PopupDialog<Kind> Dialog(Node& parent, PopupType type, Words title, float width = theme::kDialogWidth) {
    const DialogView view = DialogFrame(parent, std::string(PopupName(type)), std::move(title), width);
    Kind& popup = view.Root.Add<Kind>(type);
    view.Animate(popup);
    return {view, popup};
}

}  // namespace tavik::ui
