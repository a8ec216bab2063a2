#pragma once

#include "level/bottles/water_bottle.h"

namespace sudsway::level {

/// Keeps a smaller bottle afloat in this one, and lets it jump out when this one is full.
class InsideBottleController final : public Component {
public:
    TemplateOf<WaterBottleData> bottleTemplate;
    /// Stretches the floating and the wobble to the size of the model.
    float travelScale = 1;

    /// Null once it has jumped out.
    WaterBottle* insideBottle() const { return insideBottle_.get(); }
    bool IsInsideBottleEnabled() const { return insideBottle_ && insideBottle_->enabled(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Wobble();
    void LetOut();

    Ref<WaterBottle> outer_, insideBottle_;
    float upDownMovementOffset_ = -0.002f;
};

}  // namespace sudsway::level
