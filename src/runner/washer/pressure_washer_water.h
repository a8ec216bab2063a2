#pragma once

#include "platform/scene/node.h"

namespace sudsway::runner {

/// The particles of a washer.
class PressureWasherWater final : public Component {
public:
    Ref<ParticleSystem> splash, splash2, dirt, dirt2, waterLines;
    /// A child of this node.
    Ref<ParticleSystem> cleanStars;

    void SetSplashRadius(float radius);
    void SetSplashEmission(float rate);
    void SetStarEmission(float power);
    void SetDirt1Radius(float radius);
    void SetDirt2Radius(float radius);
    void SetDirt1Emission(float rate);
    void SetDirt2Emission(float rate);
    void SetWaterLineAngle(float degrees);
    void ResetSplashAngle();

    void StartStarParticles();
    /// Leaves the stars on the floor when the washer is put away. It needs a GroundChecker on this node.
    void DropStarParticles();
};

}  // namespace sudsway::runner
