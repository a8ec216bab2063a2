/*
 * Wears the mud off a floor fan, then sets the fan spinning. Start takes the dirt amount from the
 * record and the level's material, and hits add up against it. Use marks a fan as used and spreads
 * to its neighbours on both sides.
 */
#include "level/obstacles/fan.h"

#include "core/flow/level_manager.h"
#include "level/format/object_records.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {
namespace {

constexpr float kRowReach = 8;
constexpr float kRestSeconds = 3;

}  // namespace

void Fan::Start() {
    const core::DirtMaterialInfo& dirt = *core::LevelManager::CurrentMaterialInfo;
    dirtAmount_ = node().Require<FanData>().DirtAmount * dirt.BonusGateDirtMultiplier;
    DirtMesh->material.color = dirt.DirtColor;
    // A hit of no strength settles the first look: with a dirt amount of 0 the fan is clean at
    // once, and the division in Hit is not reached.
    Hit(0, nullptr);
}

void Fan::Hit(float hitPower, runner::HoseWater*) {
    Node& mud = DirtMesh->node();
    if (IsClean()) {
        mud.SetActive(false);
        autoRotate->SetEnabled(true);
        fanParticles->Play();
        return;
    }
    CleanCount_ += hitPower;
    mud.SetLocalScale({mud.localScale().x, Clamp01((dirtAmount_ - CleanCount_) / dirtAmount_), mud.localScale().z});
}

void Fan::Use() {
    // Set before the search, or two neighbours would call each other without end.
    used_ = true;
    for (const float side : {1.f, -1.f}) {
        std::array<RayHit, 5> hits;
        for (const RayHit& hit :
             Physics::RaycastAll(node().position() + kUp * 0.5f, node().right() * side, kRowReach, kAllLayers, hits)) {
            Fan* other = hit.collider->node().GetInParent<Fan>();
            if (other && !other->used_) other->Use();
        }
    }
    Invoke(kRestSeconds, [this] { used_ = false; });
}

}  // namespace sudsway::level
