/*
 * Fills a dialog with the pictures and words of three steps and pops its parts in one by one. Open
 * gets the dialog from DialogFactory, so a template for this class must have been added before.
 * PreShow shrinks the parts to nothing, and PostShow lets them grow once the window stands.
 */
#include "core/popups/three_step_tutorial_dialog.h"

#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::core {

void ThreeStepTutorialStepUI::Initialize(const ThreeStepTutorialStepData& step) const {
    stepImage->sprite = step.stepSprite;
    stepText->text = step.stepText;
}

void ThreeStepTutorialDialog::Open(const ThreeStepTutorialStepGroup& group) {
    auto& dialog = DialogFactory::Create<ThreeStepTutorialDialog>();
    dialog.Initialize(group);
    dialog.Show();
}

void ThreeStepTutorialDialog::Initialize(const ThreeStepTutorialStepGroup& group) {
    step1.Initialize(group.step1);
    step2.Initialize(group.step2);
    step3.Initialize(group.step3);
}

void ThreeStepTutorialDialog::PreShow() {
    for (Node* part : tutorialObjects->children()) part->SetLocalScale(0);
}

void ThreeStepTutorialDialog::PostShow() {
    float delay = 0.3f;
    for (Node* part : tutorialObjects->children()) {
        // The parts start after 0.3, 0.8, 1.3 seconds and so on, so each 0.3-second pop ends
        // before the next begins.
        TweenScale(*part, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
        delay += 0.5f;
    }
}

void ThreeStepTutorialDialog::PreHide() {
    for (Node* part : tutorialObjects->children()) CompleteTweens(*part);
}

}  // namespace sudsway::core
