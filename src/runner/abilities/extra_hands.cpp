/*
 * Keeps an extra hand in step with two things: whether its booster was used, and whether the
 * character is inside a dirt area.
 */
#include "runner/abilities/extra_hands.h"

#include "runner/hose/player_hose_controller.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {

void ExtraHose::Start() {
    PlayerController::OnDirtAreaStarted.SubscribeWhileEnabled(this, [this] { SetHandVisible(false); });
    PlayerController::OnDirtAreaCompleted.SubscribeWhileEnabled(this, [this] { SetHandVisible(true); });
}

void ExtraHose::Use() {
    abilityUsed_ = true;
    // Used inside a dirt area, the hand stays hidden, and OnDirtAreaCompleted brings it out.
    SecondHoseHand->SetActive(handVisible_);
}

void ExtraHose::SetHandVisible(bool visible) {
    handVisible_ = visible;
    // Visibility is recorded before this check, so a later Use knows it.
    if (!abilityUsed_) return;
    SecondHoseHand->SetActive(visible);
    if (visible) {
        hoseController->ShowHose();
    } else {
        hoseController->HideHose();
    }
}

void SecondHose::Use() {
    LeftHand->SetActive(false);
    ExtraHose::Use();
}

}  // namespace sudsway::runner
