/*
 * Builds the player's picture and name on the HUD and the dialog that they open. AddProfileBar
 * turns the picture into a button that holds BuildProfileDialog as a function. The dialog stacks
 * the picture and name field, a row of three tabs, a grid of icons and a save button, and passes
 * its parts to ProfileDialog. TabStrip looks after the tabs' colours alone and hears the same
 * clicks as the dialog's tab buttons. Both places build the picture with AddProfileImage.
 */
#include "content/screens/profile_screen.h"

#include "content/screens/kit/kit.h"

namespace sudsway::content {
namespace {

const Vec2 kTabSize{272, 120};

/// Marks the open page of the grid, so that a player sees which of the three they are choosing from.
class TabStrip final : public Component {
public:
    std::vector<Ref<Image>> faces;
    Sprite chosen = skin::Button(theme::kHeader);
    Sprite other = skin::Button(theme::kWater);

    // Repaints all the faces on each call, so no earlier choice has to be remembered. An index
    // past the end would leave no tab marked.
    void Choose(std::size_t index) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i]) faces[i]->sprite = i == index ? chosen : other;
        }
    }

private:
    // The dialog opens on its first page.
    void Start() override { Choose(0); }
};

meta::ProfileIconItem& BuildIconItem(Node& root) {
    root.name = "ProfileIcon";
    root.Add<RectTransform>(Placement::At({}, {180, 180}));
    auto& item = root.Add<meta::ProfileIconItem>();
    // The border is the root's own image, and the plate covers it but for a rim of 12 units: 156
    // of the 180 units across are plate. The icon is inset by 16, so it stays clear of the rim.
    item.border = root.Add<Image>(skin::Rounded(46));
    MakeButton(*item.border);
    AddImage(root, "Plate", skin::Rounded(36), Placement::Fill(Vec2{12}), theme::kPanel);
    item.icon = AddImage(root, "Icon", {}, Placement::Fill(Vec2{16}));
    return item;
}

core::Dialog& BuildProfileDialog(Node& root) {
    const PopupFrame frame = BuildPopupFrame(root, "Profile", {960, 1240}, theme::kDialogOrder);
    auto& dialog = root.Add<meta::ProfileDialog>();
    AttachFrame(dialog, frame);
    dialog.HideButtonDelay = 0;
    frame.hideButton.OnClick.Subscribe(&dialog, &meta::ProfileDialog::Hide);

    dialog.playerProfileImage = AddProfileImage(frame.body, Placement::At({-305, -120}, {220, 220}, anchor::kTop));
    dialog.playerNameInput =
        AddInputField(frame.body, "Name", Placement::At({30, -120}, {420, 110}, anchor::kTop), "Your name");
    // The limit comes from the profile's data, so the field and the stored name keep to one
    // length.
    dialog.playerNameInput->characterLimit = core::ProfileData::kLongestName;
    dialog.editButton = AddButton(frame.body, "Edit", Placement::At({335, -124}, {170, 120}, anchor::kTop),
                                  {.label = "Edit", .color = theme::kHeader})
                            .button;

    Node& tabs = AddRow(frame.body, Placement::At({0, -320}, {840, 120}, anchor::kTop), 10);
    auto& strip = tabs.Add<TabStrip>();
    const auto addTab = [&](const std::string& name) -> Button& {
        const ButtonParts tab =
            AddButton(tabs, name, Placement::At({}, kTabSize), {.label = name, .color = theme::kWater});
        // Read before the face is added, so the tabs get 0, 1 and 2 in the order of the calls
        // below. That order also decides which tab Start marks.
        const std::size_t index = strip.faces.size();
        strip.faces.emplace_back(tab.face);
        // The index is copied because it ends with this call. The strip is captured by reference
        // to the component itself, which outlives this function.
        tab.button.OnClick.Subscribe(&strip, [&strip, index] { strip.Choose(index); });
        return tab.button;
    };
    dialog.AvatarTabButton = addTab("Avatar");
    dialog.BorderTabButton = addTab("Frame");
    dialog.BackgroundTabButton = addTab("Color");

    Node& well = AddWell(frame.body, Placement::At({0, -620}, {840, 440}, anchor::kTop)).node();
    dialog.itemGrid = AddGrid(well, Placement::Fill(), 4);
    dialog.item = BuildIconItem;
    dialog.saveButton =
        AddButton(frame.body, "Save", Placement::At({0, 80}, theme::kButtonSize, anchor::kBottom), {"Save"}).button;
    return dialog;
}

}  // namespace

meta::ProfileImage AddProfileImage(Node& parent, const Placement& placement) {
    Image& background = AddImage(parent, "Picture", {}, placement);
    Image& border = AddImage(background.node(), "Border", {}, Placement::Fill());
    // Border and avatar are children of the background, so whoever moves or presses the
    // background's node handles the whole picture.
    return {AddImage(background.node(), "Avatar", {}, Placement::Fill()), border, background};
}

void AddProfileBar(meta::UI& ui) {
    const meta::ProfileImage picture =
        AddProfileImage(*ui.canvas, Placement::At({105, -250}, {124, 124}, anchor::kTopLeft));
    Node& node = MakeButton(*picture.backgroundImage).node();
    node.name = "Profile";
    node.Add<core::DialogButton>().dialog = BuildProfileDialog;
    auto& bar = node.Add<meta::ProfileBar>();
    bar.profileImage = picture;
    bar.profileName = AddLabel(node, "", Placement::At({0, -8}, {180, 40}, anchor::kBottom), theme::kSmallestText);
    // The player types this name, so any tags in it must show as plain letters and not act as
    // markup.
    bar.profileName->richText = false;
    // The name opens the profile too.
    bar.profileName->raycastTarget = true;
    ui.profileBar = node;
}

}  // namespace sudsway::content
