#pragma once

#include "core/catalogues/liquid_color_data.h"
#include "runner/hose/hose_water.h"

namespace sudsway::runner {

/// What is only seen and heard of a stream: an unbroken ribbon under its droplets that thickens with power, a swish
/// when the hand steers, foam where it lands, and the sound of the spray. It sits on the stream's node.
class WaterJet final : public Component {
public:
    /// Holds the ribbon and the droplets; it is turned to swish them.
    Ref<Node> sway;
    Ref<LineRenderer> body, core;
    /// The landing's particles that take the water's colour.
    Ref<ParticleSystem> splash;
    Ref<ParticleSystem> foam;
    Ref<AudioSource> spraySound, splashSound;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Recolor(const core::LiquidColorData& tier);
    void Swish();
    void Shape();
    void Sound();

    Ref<HoseWater> water_;
    /// The ribbon's ends, which travel at the water's speed when the stream starts, stops or grows.
    float tail_ = 0, head_ = 0;
    float thickness_ = 0;
    float lastX_ = 0, yaw_ = 0;
};

}  // namespace sudsway::runner
