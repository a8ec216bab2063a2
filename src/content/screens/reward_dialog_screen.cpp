/*
 * Builds the popup that shows won rewards in a grid, and the tile for one reward, which the dialog
 * receives as a function.
 */
#include "content/screens/reward_dialog_screen.h"

#include "content/screens/kit/kit.h"

namespace sudsway::content {

meta::GenericRewardContainer& BuildRewardCell(Node& root) {
    root.Add<RectTransform>(Placement::At({}, {230, 260}));
    root.Add<Image>(skin::Tile(theme::kWaterPale));
    // The amount and the title share this place, and both start empty. A cell should fill one of
    // them, as two texts would overlap.
    const Placement caption = Placement::At({0, 56}, {200, 60}, anchor::kBottom);

    auto& view = root.Add<meta::RewardComponent>();
    view.icon = AddImage(root, "Icon", {}, Placement::At({0, 36}, {150, 150}));
    view.text = AddLabel(root, "", caption, theme::kButtonText);

    auto& cell = root.Add<meta::GenericRewardContainer>();
    cell.rewardComponent = view;
    cell.title = AddLabel(root, "", caption);
    return cell;
}

meta::RewardDialog& BuildRewardDialog(Node& root) {
    const PopupFrame frame = BuildPopupFrame(root, "", {900, 980}, theme::kDialogOrder);
    auto& dialog = root.Add<meta::RewardDialog>();
    AttachFrame(dialog, frame);
    dialog.titleText = frame.title;
    dialog.cell = BuildRewardCell;

    AddRays(frame.body, Placement::At({0, 90}, {680, 680}));
    // Three cells of 230 take 690 of the 760 units across, and two rows of 260 take 520 of the 560
    // down. The rays are added first and share the grid's centre, so they shine from behind it.
    dialog.rewardGrid = AddGrid(frame.body, Placement::At({0, 90}, {760, 560}), 3);
    const ButtonParts claim =
        AddButton(frame.body, "Claim", Placement::At({0, 80}, theme::kButtonSize, anchor::kBottom), {"Claim"});
    claim.button.OnClick.Subscribe(&dialog, &meta::RewardDialog::Hide);
    frame.hideButton.OnClick.Subscribe(&dialog, &meta::RewardDialog::Hide);
    return dialog;
}

}  // namespace sudsway::content
