#pragma once

#include <optional>
#include <string>

#include "base/Text.h"
#include "engine/Component.h"

namespace tavik {

class Picture;
class SpriteNormalizer;
class TextInput;

/// Base of the two forms in which a guest chooses a name and a picture.
class GuestForm : public Component {
public:
    Ref<TextInput> UsernameInput;
    Ref<SpriteNormalizer> AvatarRegistration;

    void OnChangedUserName() { ValidateNickname(); }
    void OnEndEditingUserName() { ValidateNickname(); }
    void ValidateNickname();
    void LoadAvatar();
    /// Null takes the picture away.
    void OnAvatarLoaded(const Picture* picture);

protected:
    /// What was typed, or the guests' name.
    std::string ChosenName() const;

    /// As JPEG.
    std::optional<Bytes> _avatar;
};

/// Each adds one of the form's two fields to a row or a column.
Node& BuildGuestPicture(Node& parent, GuestForm& form, float size);
TextInput& BuildGuestName(Node& parent, GuestForm& form);

}  // namespace tavik
