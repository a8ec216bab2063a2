#pragma once

#include "platform/scene/component.h"

namespace sudsway::level {

class PressureWasherBottle;

/// The roadside channel that carries poured water to a station's tank. Its collider is on its node, on the layer
/// kWaterRoad. What the channel shows has no bearing on what the tank gets.
class WaterRoad final : public Component {
public:
    /// Pounds at which the channel looks full, and pounds a second by which it rises and falls.
    float capacity = 10, fillSpeed = 1;
    Ref<PressureWasherBottle> pressureWasherBottle;
    Ref<LiquidVolume> liquid;

    /// For one pour: the channel rises and falls back.
    void Fill(float amount);
    /// For a steady flow: the channel stays half full until HideWater.
    void FillAndShowWater(float amount);
    void HideWater();

private:
    void Awake() override;
    Sequence FillCor(float amount);
    void Raise(float amount);

    float totalFilledAmount_ = 0;
};

}  // namespace sudsway::level
