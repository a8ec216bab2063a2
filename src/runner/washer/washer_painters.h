#pragma once

#include <vector>

#include "platform/effects/paint.h"

namespace sudsway::runner {

/// A decal whose width follows the washer's.
struct PainterScale {
    Ref<DecalPainter> painter;
    float scaleMultiplier = 1;

    void Rescale(float scale) const { painter->scale.x = scaleMultiplier * scale; }
};

/// The decals of one washer.
class DemoPainter final : public Component {
public:
    std::vector<PainterScale> painters;

    void SetScale(float scale) const {
        for (const PainterScale& entry : painters) entry.Rescale(scale);
    }
};

/// Makes the decal on its node paint one hit in every frame.
class PaintCrack final : public Component {
    void Update() override { node().Require<DecalPainter>().Paint(node().position(), node().rotation()); }
};

}  // namespace sudsway::runner
