#pragma once

#include "core/popups/dialog.h"
#include "core/save/player_records.h"
#include "meta/profile/profile_icons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace sudsway::meta {

ProfilePicture PictureOf(const core::ProfileData& profile);

/// Three stacked images.
struct ProfileImage {
    Ref<Image> avatarImage, borderImage, backgroundImage;

    void Show(const ProfilePicture& picture) const;
};

/// Shows the profile in the HUD, while the leaderboard runs, and until a level's car wash. Its node has the
/// DialogButton.
class ProfileBar final : public Component {
public:
    Ref<Text> profileName;
    ProfileImage profileImage;

private:
    void Awake() override;
    void Start() override;
    void Refresh();
};

/// One icon to choose from, on the node of its Button.
class ProfileIconItem final : public Component {
public:
    static inline StaticEvent<ProfileIconItem&> OnSelect;

    Ref<Image> icon, border;

    void Initialize(const ProfileIconData& iconData);
    const ProfileIconData& IconData() const { return iconData_; }
    void Select() { OnSelect.Raise(*this); }
    void SetSelected(bool isSelected);

private:
    ProfileIconData iconData_;
};

/// Edits a copy of the profile, which is lost unless it is saved.
class ProfileDialog final : public core::Dialog {
public:
    ProfileImage playerProfileImage;
    Ref<InputField> playerNameInput;
    Ref<Button> editButton, saveButton, AvatarTabButton, BorderTabButton, BackgroundTabButton;
    Ref<Node> itemGrid;
    TemplateOf<ProfileIconItem> item;

    void Save();
    void SetEditable() { playerNameInput->Focus(); }
    /// Offers the icons of one layer.
    void Fill(ProfileIconType type);

private:
    void Start() override;
    void PreShow() override;

    void OnSelect(ProfileIconItem& selected);
    int& ChosenId(ProfileIconType type);

    core::ProfileData profileData_;
};

}  // namespace sudsway::meta
