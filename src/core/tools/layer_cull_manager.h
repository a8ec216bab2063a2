#pragma once

#include "platform/scene/component.h"

namespace sudsway::core {

/// Sets how far the camera on or below its node draws each layer. Small things are then seen from any distance.
class LayerCullManager final : public Component {
private:
    void Start() override;
};

/// Marks where a scene's liquids are tuned. Each liquid moves by itself, so it has no work of its own.
class LiquidSimulationManager final : public Component {};

}  // namespace sudsway::core
