#pragma once

#include "platform/render/drawable.h"

namespace sudsway::platform {

/// Liquid in a vessel whose inside is `mesh`. Its surface stays level however the vessel is turned.
class LiquidVolume final : public Drawable {
public:
    enum class Detail {
        Simple,   ///< A still surface.
        Sloshing  ///< The surface rocks when the vessel moves or the level changes.
    };

    MeshPtr mesh;
    /// The filled share of the vessel's height, 0..1.
    float level = 0.5f;
    Color color = Color::Hex(0x2FB4FF);
    Color surfaceColor = Color::Hex(0xB8F0FF);
    Color emission = kBlack;
    float alpha = 1;
    Detail detail = Detail::Sloshing;

    void Submit(DrawList& list) override;

private:
    void OnEnable() override;
    void LateUpdate() override;

    /// The surface is a spring: its rise per unit along x and z, and how fast that changes.
    Vec2 slope_{0}, slopeSpeed_{0};
    Vec3 lastPosition_{0}, lastVelocity_{0};
    float lastLevel_ = 0;
    bool hasHistory_ = false;
};

}  // namespace sudsway::platform
