#pragma once

#include "core/catalogues/liquid_color_data.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// Keeps the water that leaks from a bottle in the player's colour.
class BucketWaterColor final : public Component {
public:
    const core::LiquidColorDataListSO* colorDataList = nullptr;
    Ref<ParticleSystem> crackWaterParticle;

    void SetColor();

private:
    void Start() override;
};

}  // namespace sudsway::meta
