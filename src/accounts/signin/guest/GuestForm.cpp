/*
 * Keeps the name and picture that a guest enters until a derived form sends them.
 */
#include "accounts/signin/guest/GuestForm.h"

#include "accounts/Nickname.h"
#include "core/Managers.h"
#include "core/device/ImagePicker.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/widgets/TextInput.h"

namespace tavik {

void GuestForm::ValidateNickname() {
    ApplyNicknameRule(*UsernameInput);
}

void GuestForm::LoadAvatar() {
    Managers::ImagePicker().Pick({*this, [this](const Picture& picture) { OnAvatarLoaded(&picture); }});
}

void GuestForm::OnAvatarLoaded(const Picture* picture) {
    // The stored JPEG and the shown sprite change together, so what is sent matches what is seen.
    // Null clears both.
    _avatar = picture ? std::optional(picture->EncodeJpeg()) : std::nullopt;
    AvatarRegistration->Normalize(picture ? Sprite(*picture) : Sprite());
}

std::string GuestForm::ChosenName() const {
    const std::string typed = UsernameInput->Text();
    return IsBlank(typed) ? GuestName() : typed;
}

}  // namespace tavik
