#pragma once

#include "platform/scene/component.h"

namespace sudsway::level {

/// Gives a see-through liquid a body: the MeshRenderer on its node takes the liquid's colour, stands as high as its
/// level, and has its texture flow along v.
class LiquidCurrent final : public Component {
public:
    Ref<LiquidVolume> liquid;
    /// Texture lengths a second.
    float flowSpeed = 1;
    /// Texture lengths for each unit of the node's z scale, so that a long channel does not stretch its ripples.
    float repeatsPerUnit = 1;

private:
    void LateUpdate() override;
};

}  // namespace sudsway::level
