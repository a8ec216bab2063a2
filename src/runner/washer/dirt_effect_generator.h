#pragma once

#include <bitset>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::level {
class PixelColorData;
}

namespace sudsway::runner {

/// Sweeps a ray across the washer's width, step by step, and throws up mud wherever it finds dirt. The ray runs from
/// the node's first child through its second.
class DirtEffectGenerator final : public Component {
public:
    /// With the width that is over dirt, after every sample.
    static inline StaticEvent<float> OnActiveCountChanged;
    static constexpr std::size_t kMostSteps = 7;

    /// One spray for each step, and at least two. They stand beside this node, which moves from one to the next.
    std::vector<Ref<ParticleSystem>> particles;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllSequences(); }

    void ReplaceParticles();
    Sequence CheckRange();
    void CustomRaycastCheck(std::size_t step);
    void CheckColorForEffect(std::size_t step, Color color);

    std::bitset<kMostSteps> activeParticleIndexes_;
    float stepDistance_ = 0;
    /// Of the first patch that it met: all the patches of a level have the same dirt.
    Ref<level::PixelColorData> pixelData_;
};

}  // namespace sudsway::runner
