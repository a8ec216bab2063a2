/*
 * Writes chosen colours into the sky, the hose's water and the runway. Each setter finds its
 * subject in the scene and applies its colours again every frame, so an edit shows at once. The
 * sky and platform setters look for theirs only at the start, while the water setter searches
 * again once its stream is gone, and leaves the water alone until `useSelectedColor` is set.
 */
#include "core/tools/color_setters.h"

#include "meta/scenery/camera_color_selector.h"
#include "platform/effects/line_renderer.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/scene.h"
#include "runner/hose/water_jet.h"

namespace sudsway::core {

void BackgroundColorSetter::Start() {
    air_ = Scene::Find<Environment>();
    if (air_) color = air_->skyColor;
}

void BackgroundColorSetter::LateUpdate() {
    if (!air_) return;
    air_->skyColor = color;
    air_->horizonColor = meta::CameraColorSelector::HorizonOf(color);
}

void HoseWaterColorSetter::FindWater() {
    water_ = Scene::Find<runner::HoseWater>(Search::IncludeInactive);
    if (water_) waterParticles_ = water_->node().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void HoseWaterColorSetter::Update() {
    if (!useSelectedColor) return;
    // A new hose brings a new stream.
    if (!water_) FindWater();
    if (!water_) return;

    for (const Ref<ParticleSystem>& particles : waterParticles_) {
        // The start colour keeps its own alpha, while the material below takes the alpha of
        // `color` too.
        particles->startColor = color.WithAlpha(particles->startColor.a);
        particles->material.color = color;
        // The liquid's own tints would muddy the chosen colour.
        particles->colorOverLifetime = particles->randomColors = {};
    }
    if (const auto* jet = water_->node().Get<runner::WaterJet>()) jet->body->material.color = color;
}

void PlatformColorSetter::Start() {
    auto* platform = Scene::Find<level::PlatformMesh>();
    // Without a side there is no side material to copy. `platformMesh_` then stays empty, which
    // turns Apply into a no-op.
    if (!platform || platform->SideMeshes.empty()) return;
    platformMesh_ = platform;
    platformMaterial_ = platform->meshRenderer->material;
    sideMaterial_ = platform->SideMeshes.front()->material;
    OriginalPlatformColor = platformMaterial_.color;
    OriginalSideColor = sideMaterial_.color;
    // Without this, the first Update would tint the runway with the white that the overrides start
    // with.
    ResetOriginalMaterialColors();
}

void PlatformColorSetter::ToggleColorMaterial() {
    originalMaterialActive_ = !originalMaterialActive_;
    Apply();
}

void PlatformColorSetter::ResetOriginalMaterialColors() {
    OverrideOriginalPlatformColor = OriginalPlatformColor;
    OverrideOriginalPlatformSideColor = OriginalSideColor;
}

void PlatformColorSetter::Apply() {
    if (!platformMesh_) return;
    // All three materials are tinted on each call, shown or not, so a toggle only has to choose
    // between them.
    colorMaterial.color = color;
    platformMaterial_.color = OverrideOriginalPlatformColor;
    sideMaterial_.color = OverrideOriginalPlatformSideColor;
    platformMesh_->meshRenderer->material = originalMaterialActive_ ? platformMaterial_ : colorMaterial;
    platformMesh_->SideMeshes.front()->material = originalMaterialActive_ ? sideMaterial_ : colorMaterial;
}

}  // namespace sudsway::core
