/*
 * Builds a popup that explains a feature in three numbered steps, and lists the pictures and words
 * for two such features. AddStep makes a tile with an empty picture and text and returns both, so
 * that one dialog can show any of the groups. TutorialGroups supplies that content separately,
 * with three entries for the three tiles.
 */
#include "content/screens/three_step_tutorial.h"

#include "content/screens/kit/kit.h"

namespace sudsway::content {
namespace {

const Vec2 kStepSize{780, 260};
constexpr float kStepPitch = 290;

core::ThreeStepTutorialStepUI AddStep(Node& steps, int index) {
    // The middle of the tile, measured down from the top. After the gap and half a tile (130), the
    // steps lie 290 apart: 130, 420 and 710 below the gap. Tiles are 260 high, so 30 units stay
    // free between them.
    const float y = -theme::kGap - kStepSize.y / 2 - kStepPitch * static_cast<float>(index);
    Node& step = AddTile(steps, "Step", Placement::At({0, y}, kStepSize, anchor::kTop), theme::kWaterPale).node();
    Node& number =
        AddImage(step, "Number", skin::Dot(theme::kReward), Placement::At({20, -20}, {84, 84}, anchor::kTopLeft))
            .node();
    // The index counts from 0 for the placement, while the player reads 1 to 3.
    AddLabel(number, std::to_string(index + 1), Placement::Fill(Vec2{12}));

    Image& picture = AddImage(step, "Picture", {}, Placement::At({160, 8}, {190, 190}, anchor::kLeft));
    Text& words = AddParagraph(step, "", Placement::At({-260, 8}, {440, 190}, anchor::kRight));
    words.alignment = anchor::kLeft;
    return {picture, words};
}

}  // namespace

core::ThreeStepTutorialDialog& BuildThreeStepTutorial(Node& root) {
    const PopupFrame frame = BuildPopupFrame(root, "How It Works", {920, 1240}, theme::kDialogOrder);
    auto& dialog = root.Add<core::ThreeStepTutorialDialog>();
    AttachFrame(dialog, frame);

    Node& steps = AddRect(frame.body, "Steps");
    // The button below is a child of this node as well, so switching the node off hides it
    // together with the steps.
    dialog.tutorialObjects = steps;
    dialog.step1 = AddStep(steps, 0);
    dialog.step2 = AddStep(steps, 1);
    dialog.step3 = AddStep(steps, 2);
    const ButtonParts done =
        AddButton(steps, "Continue", Placement::At({0, 75}, theme::kButtonSize, anchor::kBottom), {"Got it!"});
    done.button.OnClick.Subscribe(&dialog, &core::ThreeStepTutorialDialog::Hide);
    frame.hideButton.OnClick.Subscribe(&dialog, &core::ThreeStepTutorialDialog::Hide);
    return dialog;
}

core::ThreeStepTutorialStepGroups TutorialGroups() {
    core::ThreeStepTutorialStepGroups groups;
    // The order matters: the entries stand for steps 1, 2 and 3, and each icon belongs to the
    // words beside it.
    groups.leaderboardTutorialGroup = {
        {Sprite::Icon("washer"), "Wash dirty floors to earn clean points"},
        {Sprite::Icon("trophy"), "Climb past the other cleaners in your division"},
        {Sprite::Icon("gift"), "Get promoted and win a prize!"},
    };
    groups.cleanersPassTutorialGroup = {
        {Sprite::Icon("hose"), "Wash the dirt piles beyond the finish line"},
        {Sprite::Icon("chest"), "Every chest you uncover fills the pass"},
        {Sprite::Icon("gift"), "Collect a reward at each tier, all month long!"},
    };
    return groups;
}

}  // namespace sudsway::content
