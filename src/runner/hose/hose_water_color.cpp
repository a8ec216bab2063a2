/*
 * Copies the look of the water tier nearest to the player's upgrade level onto both particle
 * systems, once at the start and again on each upgrade.
 */
#include "runner/hose/hose_water_color.h"

#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/particle_system.h"

namespace sudsway::runner {

void HoseWaterColor::Start() {
    meta::LiquidColorUpgrade::OnUpgraded.Subscribe(this, &HoseWaterColor::Apply);
    Apply();
}

void HoseWaterColor::Apply() {
    const core::LiquidColorData& tier = colorDataList->NearestTo(core::PlayerData::LiquidColorUpgradeLevel());
    for (ParticleSystem* particles : {waterParticleMain.get(), waterParticleBrightness.get()}) {
        particles->startColor = tier.particleStartColor;
        particles->colorOverLifetime = tier.particleColorOverLifetime;
        particles->material.color = tier.materialColor;
    }
    // Raised last, so listeners find both systems already in the new colour.
    OnApplied.Raise(tier);
}

}  // namespace sudsway::runner
