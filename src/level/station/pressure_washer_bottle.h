#pragma once

#include "platform/scene/component.h"

namespace sudsway::level {

/// The tank of a washing station. Amounts are pounds.
class PressureWasherBottle final : public Component {
public:
    float capacity = 10;
    Ref<LiquidVolume> liquid;

    /// `level` is a share of the capacity.
    void SetFillLevel(float level);
    /// Lets `amount` flow in over a second. What does not fit is lost.
    void Fill(float amount) { StartSequence(FillCor(amount)); }
    Sequence FillCor(float amount);
    void MultiplyCapacity(float factor) { capacity *= factor; }

private:
    void Awake() override;

    float totalFilledAmount_ = 0;
};

}  // namespace sudsway::level
