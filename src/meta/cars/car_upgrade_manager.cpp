/*
 * Prices car upgrades and switches a car between the looks of its levels.
 */
#include "meta/cars/car_upgrade_manager.h"

#include <algorithm>

#include "core/remote_variables.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::meta {

void CarUpgrade::SetActive(bool isActive) const {
    for (const Ref<Node>& part : ActiveParts) part->SetActive(isActive);
}

int CarUpgradeManager::UpgradePrice(int upgradeLevel) {
    const double perLevel = core::RemoteVariables::car_upgrade_price_per_level();
    // A price that wrapped round or fell below 0 would pay the buyer.
    return std::max(TruncateToInt(core::RemoteVariables::car_upgrade_base_price() + upgradeLevel * perLevel), 0);
}

void CarUpgradeManager::SetLevel(int level, MeshRenderer& carBody) const {
    // All looks go off first, so a part listed under several levels ends up on if the shown level
    // has it.
    for (const CarUpgrade& upgrade : UpgradeLevels) upgrade.SetActive(false);
    // With levels 0 to 3, a request for 5 shows 3. Without a matching entry the texture stays as
    // it was.
    const auto shown = std::ranges::find(UpgradeLevels, Clamp(level, 0, MaxLevel()), &CarUpgrade::level);
    if (shown == UpgradeLevels.end()) return;
    shown->SetActive(true);
    carBody.material.texture = shown->carTexture;
}

}  // namespace sudsway::meta
