/*
 * Creates washers under the hand and moves the hand between its normal parent and the wash origin.
 * The start event hangs the hand from the origin, and the end event takes it back and destroys the
 * origin. Two flags, washing and second washer, together decide when the hand shifts aside.
 */
#include "runner/washer/pressure_washer_main.h"

#include "core/catalogues/pressure_machine_data.h"
#include "platform/tween/node_tweens.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::runner {

void PressureWasherMain::Awake() {
    PressureWasher::OnWashingStarted.SubscribeWhileEnabled(this, &PressureWasherMain::OnWashingStarted);
    // By then the hand has been put away.
    PressureWasher::OnWashingEnded.Subscribe(this, &PressureWasherMain::OnWashingEnded);
}

const core::PressureMachineData& PressureWasherMain::GetWasherByPower(int power) const {
    return pressureWasherDataList->GetWasherByPower(power);
}

PressureWasher& PressureWasherMain::GenerateWasherByPower(int power) {
    return Instantiate(GetWasherByPower(power).washerObject, &node()).Require<PressureWasher>();
}

void PressureWasherMain::OnWashingStarted(Node* origin) {
    washingStarted_ = true;
    if (origin) {
        // The origin takes over the hand's parent before the hand moves under it. In the reverse
        // order, the hand's parent would already be the origin itself.
        origin->SetParent(node().parent());
        origin->SetEuler(Vec3{0});
        node().SetParent(origin);
    }
    MakeRoomForSecondHand();
}

void PressureWasherMain::OnWashingEnded(Node* origin) {
    washingStarted_ = false;
    if (!origin) return;
    // The hand must leave before the origin is destroyed. A hand that hangs elsewhere by now stays
    // there.
    if (node().parent() == origin) node().SetParent(origin->parent());
    origin->Destroy();
}

void PressureWasherMain::ActivateSecondWasher() {
    secondHand->SetActive(true);
    secondWasherActive_ = true;
    MakeRoomForSecondHand();
}

void PressureWasherMain::DisableSecondWasher() {
    secondHand->SetActive(false);
    secondWasherActive_ = false;
}

void PressureWasherMain::MakeRoomForSecondHand() {
    // Both callers set their flag first, so the shift comes with whichever condition is met last.
    if (washingStarted_ && secondWasherActive_) TweenLocalMoveX(node(), 0.4f, 0.1f).SetEase(Ease::InOutSine);
}

}  // namespace sudsway::runner
