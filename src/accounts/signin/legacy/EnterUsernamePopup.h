#pragma once

#include <string>
#include <string_view>

#include "core/ui/popups/Popup.h"

namespace tavik {

class Button;
class TextInput;

/// Asks for a name by the earlier game's rule.
class EnterUsernamePopup : public Popup {
public:
    Ref<TextInput> UserNameInputField;
    Ref<Button> ApplyButton;
    Event<const std::string&> UserNamePicked;

    using Popup::Popup;

    /// Two to ten Latin or Russian letters or dots, starting with a letter.
    static bool NameIsValid(std::string_view name);
    void ValidateName();
    void PickUsername();

protected:
    void Init(PopupInfo /*info*/) override { ValidateName(); }
};

class RestoreProfilePopup : public Popup {
public:
    using Popup::Popup;
};

EnterUsernamePopup& BuildEnterUsernamePopup(Node& canvas);

}  // namespace tavik
