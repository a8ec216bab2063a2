/*
 * Copies the colours of the catalogue tier that NearestTo finds for the saved upgrade level into
 * the LiquidVolume on the same node, once at Start and again after each upgrade, so the liquid
 * recolours without a scene reload.
 */
#include "level/station/liquid_fill_color.h"

#include "core/catalogues/liquid_color_data.h"
#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/effects/liquid_volume.h"
#include "platform/scene/node.h"

namespace sudsway::level {

void LiquidFillColor::Start() {
    meta::LiquidColorUpgrade::OnUpgraded.Subscribe(this, &LiquidFillColor::Apply);
    Apply();
}

void LiquidFillColor::Apply() {
    const core::LiquidColorData& tier = colorDataList->NearestTo(core::PlayerData::LiquidColorUpgradeLevel());
    auto& liquid = node().Require<LiquidVolume>();
    liquid.color = tier.LiquidFillColor1;
    liquid.surfaceColor = tier.LiquidFillColor2;
    liquid.emission = tier.LiquidFillEmissionColor;
}

}  // namespace sudsway::level
