/*
 * Shows the saved profile in the HUD and lets the dialog edit a working copy of it. Tapping an
 * unlocked cell raises the shared OnSelect event, which the cells use to recolour their borders
 * and the dialog uses to store the id in its copy and redraw the preview. Save hands that copy to
 * PlayerData, and the bar redraws when PlayerData reports an updated profile.
 */
#include "meta/profile/profile_views.h"

#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/feedback/toast.h"
#include "platform/ui/text.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {

using core::PlayerData;

ProfilePicture PictureOf(const core::ProfileData& profile) {
    return ProfileIconDataManager::Picture(profile.profilePictureId, profile.profileBorderId,
                                           profile.profileBackgroundId);
}

void ProfileImage::Show(const ProfilePicture& picture) const {
    avatarImage->sprite = picture.avatar;
    borderImage->sprite = picture.border;
    backgroundImage->sprite = picture.background;
}

void ProfileBar::Awake() {
    using Remote = core::RemoteVariables;
    if (!Remote::leaderboard_active() || PlayerData::LevelNumber() < Remote::leaderboard_first_level()) {
        node().SetActive(false);
        return;
    }
    // From the level's start the bar stays in view but no longer opens its dialog.
    core::GameManager::OnLevelStarted.Subscribe(this,
                                                [this] { node().Require<core::DialogButton>().Interactable(false); });
    // The car wash leaves the finger free to roam the screen, and the picture would not answer it.
    runner::PlayerController::OnCarWashReached.Subscribe(this, [this] { node().SetActive(false); });
}

void ProfileBar::Start() {
    PlayerData::OnProfileUpdated.Subscribe(this, &ProfileBar::Refresh);
    Refresh();
}

void ProfileBar::Refresh() {
    const core::ProfileData profile = PlayerData::ProfileData();
    profileName->text = profile.profileName;
    profileImage.Show(PictureOf(profile));
}

void ProfileIconItem::Initialize(const ProfileIconData& iconData) {
    iconData_ = iconData;
    icon->sprite = iconData.sprite;
    // The event is static, so selecting one cell also turns the borders of the others white.
    OnSelect.Subscribe(this, [this](ProfileIconItem& selected) { SetSelected(&selected == this); });
    node().Require<Button>().OnClick.Subscribe(this, [this] {
        // Checked at the tap and not when the grid is filled, so an icon unlocked in between can
        // be chosen.
        if (iconData_.IsUnlocked()) Select();
    });
}

void ProfileIconItem::SetSelected(bool isSelected) {
    border->color = isSelected ? Color{0, 1, 0, 1} : kWhite;
}

void ProfileDialog::PreShow() {
    profileData_ = PlayerData::ProfileData();
    playerNameInput->SetText(profileData_.profileName);
}

void ProfileDialog::Start() {
    // The copy has to be loaded first, since the picture and the grid below read the chosen ids
    // from it.
    PreShow();
    playerProfileImage.Show(PictureOf(profileData_));
    editButton->OnClick.Subscribe(this, &ProfileDialog::SetEditable);
    saveButton->OnClick.Subscribe(this, &ProfileDialog::Save);
    AvatarTabButton->OnClick.Subscribe(this, [this] { Fill(ProfileIconType::avatar); });
    BorderTabButton->OnClick.Subscribe(this, [this] { Fill(ProfileIconType::border); });
    BackgroundTabButton->OnClick.Subscribe(this, [this] { Fill(ProfileIconType::background); });
    // Subscribed before the first Fill, which already raises OnSelect for the chosen icon.
    ProfileIconItem::OnSelect.Subscribe(this, &ProfileDialog::OnSelect);
    Fill(ProfileIconType::avatar);
}

void ProfileDialog::Fill(ProfileIconType type) {
    for (const Ref<ProfileIconItem>& old : itemGrid->GetAllInChildren<ProfileIconItem>()) {
        old->node().SetActive(false).Destroy();
    }
    for (const ProfileIconData& icon : ProfileIconDataManager::Datas(type)) {
        ProfileIconItem& cell = item.Instantiate(itemGrid.get());
        cell.Initialize(icon);
        // Cells created after this one miss the event and keep the template's border, which
        // therefore has to look unselected.
        if (icon.id == ChosenId(type)) cell.Select();
    }
}

void ProfileDialog::OnSelect(ProfileIconItem& selected) {
    ChosenId(selected.IconData().type) = selected.IconData().id;
    playerProfileImage.Show(PictureOf(profileData_));
}

// Returns a reference into the working copy, so OnSelect can write through it and Fill can compare
// with it.
int& ProfileDialog::ChosenId(ProfileIconType type) {
    if (type == ProfileIconType::avatar) return profileData_.profilePictureId;
    return type == ProfileIconType::border ? profileData_.profileBorderId : profileData_.profileBackgroundId;
}

void ProfileDialog::Save() {
    const std::string& name = playerNameInput->text();
    // An empty or blank name stops the whole save, icon choices included. Other names are stored
    // as typed, with any outer spaces.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        ToastManager::ShowToast("Unable to save the profile. Please try again.");
        return;
    }
    profileData_.profileName = name;
    PlayerData::SetProfileData(profileData_);
    ToastManager::ShowToast("Profile successfully saved.");
}

}  // namespace sudsway::meta
