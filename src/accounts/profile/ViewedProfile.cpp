/*
 * Shows another player's profile, with a viewer for the full picture and a form to report it. View
 * puts a default record in the panel at once and replaces it when the server answers. The viewer
 * and the reporter open only after that answer, because they work on the record it brings.
 */
#include "accounts/profile/ViewedProfile.h"

#include "accounts/profile/ProfilePanel.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/kit/Pieces.h"
#include "core/ui/pictures/ImagesLoader.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "engine/Node.h"
#include "engine/draw/Label.h"
#include "net/HttpWrapper.h"
#include "platform/Resources.h"

namespace tavik {

void UserPhotoViewer::Show(const UserRating& rating) {
    Content->SetActive(true);
    Nickname->SetText(rating.Username());
    // Clears the picture of the player viewed before, which would otherwise stay beside the new
    // name while loading.
    Avatar->Normalize(ImagesLoader::Instance()->TransparentDefaultTexture);
    ImagesLoader::Instance()->LoadImg(rating.Avatar(), Avatar);
}

void UserPhotoViewer::Hide() {
    Content->SetActive(false);
}

void EmailReporter::Show(std::string uid, const UserRating& rating) {
    _abuserUid = std::move(uid);
    _abuserRating = rating;
    Content->SetActive(true);
}

void EmailReporter::Report() {
    const auto onReply = [this](const HttpResponseResult& result) {
        // After a failure the form stays open, so the report can be sent again.
        if (!result.Success) return;
        Hide();
        ui::Toast("Popup/Profile/Reported");
    };
    Managers::Http().ReportAvatar(Managers::Preferences().UserRating().Id, _abuserUid, "Android", {*this, onReply});
}

void EmailReporter::Hide() {
    Content->SetActive(false);
}

void ViewedProfile::View(std::string uid, ProfilePanel& panel, Callback<> arrived) {
    _uid = std::move(uid);
    // Forgets the previous player, so that neither the photo nor the reporter can open with the
    // old record under the new uid.
    _rating.reset();
    if (PhotoViewer) PhotoViewer->Hide();
    if (EmailReporter) EmailReporter->Hide();
    // If the resource is missing, an empty JSON object stands in and the panel still gets a
    // record.
    panel.SetRating(UserRating(Json::Parse(Resources::Read("Tavik Legacy/rating_default.json").value_or("{}"))), true);

    const auto onReply = [this, panel = Ref(panel), arrived](const HttpResponseResult&, const UserRating* rating) {
        if (!rating || !arrived) return;
        // From here on ShowUserPhoto and ShowReporter have a record to work with; before it they
        // do nothing.
        _rating = *rating;
        panel->SetRating(*rating, true);
        arrived();
    };
    Managers::Http().GetRating({_request.emplace(), onReply}, _uid);
}

void ViewedProfile::ShowUserPhoto() const {
    if (_rating && PhotoViewer) PhotoViewer->Show(*_rating);
}

void ViewedProfile::ShowReporter() const {
    if (_rating && EmailReporter) EmailReporter->Show(_uid, *_rating);
}

}  // namespace tavik
