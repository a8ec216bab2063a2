#pragma once

#include <vector>

#include "level/platform_mesh.h"
#include "platform/render/environment.h"
#include "runner/hose/hose_water.h"

namespace sudsway::core {

/// An author's tool that holds a colour and applies it every frame. It does nothing while its subject is missing.
class ColorSetter : public Component {
public:
    Color color = kWhite;
};

class BackgroundColorSetter final : public ColorSetter {
private:
    void Start() override;
    void LateUpdate() override;

    Ref<Environment> air_;
};

class HoseWaterColorSetter final : public ColorSetter {
public:
    bool useSelectedColor = false;

private:
    void Start() override { FindWater(); }
    void Update() override;
    void FindWater();

    Ref<runner::HoseWater> water_;
    std::vector<Ref<ParticleSystem>> waterParticles_;
};

/// Tints the runway and its first side, or paints both in the flat `color`.
class PlatformColorSetter final : public ColorSetter {
public:
    Material colorMaterial;
    Color OriginalPlatformColor = kWhite, OriginalSideColor = kWhite;
    Color OverrideOriginalPlatformColor = kWhite, OverrideOriginalPlatformSideColor = kWhite;

    void ToggleColorMaterial();
    void ResetOriginalMaterialColors();

private:
    void Start() override;
    void Update() override { Apply(); }
    void Apply();

    Ref<level::PlatformMesh> platformMesh_;
    Material platformMaterial_, sideMaterial_;
    bool originalMaterialActive_ = true;
};

}  // namespace sudsway::core
