#pragma once

#include "platform/scene/node.h"

namespace sudsway::core {
struct PressureMachineData;
class PressureMachineDataListSO;
}  // namespace sudsway::core

namespace sudsway::runner {

class PressureWasher;

/// The hand that holds the washers. Its z axis points to the character's right. While it washes it hangs from the
/// point where the water lands, so that it can swerve about that point.
class PressureWasherMain final : public Component {
public:
    /// Along its z axis.
    static constexpr float kSecondWasherOffset = -0.8f;

    const core::PressureMachineDataListSO* pressureWasherDataList = nullptr;
    Ref<Node> secondHand;

    const core::PressureMachineData& GetWasherByPower(int power) const;
    PressureWasher& GenerateWasherByPower(int power);

    void ActivateSecondWasher();
    void DisableSecondWasher();

private:
    void Awake() override;
    void OnWashingStarted(Node* origin);
    void OnWashingEnded(Node* origin);
    void MakeRoomForSecondHand();

    bool washingStarted_ = false;
    bool secondWasherActive_ = false;
};

}  // namespace sudsway::runner
