#pragma once

#include "core/catalogues/liquid_color_data.h"
#include "platform/scene/component.h"

namespace sudsway::runner {

/// Paints a stream in the water colour that the player owns.
class HoseWaterColor final : public Component {
public:
    Ref<ParticleSystem> waterParticleMain, waterParticleBrightness;
    const core::LiquidColorDataListSO* colorDataList = nullptr;

    /// With the tier that was just applied.
    Event<const core::LiquidColorData&> OnApplied;

private:
    void Start() override;
    void Apply();
};

}  // namespace sudsway::runner
