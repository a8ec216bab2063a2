/*
 * Copies the colour of the player's liquid tier into the leaking water's particles, once at the
 * start and again after each liquid colour upgrade, by running the same method.
 */
#include "meta/hud/bucket_water_color.h"

#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/particle_system.h"

namespace sudsway::meta {

void BucketWaterColor::Start() {
    SetColor();
    LiquidColorUpgrade::OnUpgraded.Subscribe(this, &BucketWaterColor::SetColor);
}

void BucketWaterColor::SetColor() {
    const core::LiquidColorData& tier = colorDataList->NearestTo(core::PlayerData::LiquidColorUpgradeLevel());
    crackWaterParticle->colorOverLifetime = tier.particleColorOverLifetime;
}

}  // namespace sudsway::meta
