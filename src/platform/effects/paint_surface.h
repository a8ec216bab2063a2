#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/effects/brush.h"
#include "platform/effects/texel_map.h"

namespace sudsway::platform {

/// How many texels are at or above a threshold, channel by channel. Its surface keeps it up to date.
struct TexelTally {
    int threshold = 0;
    /// Null, or of the surface's size.
    TexturePtr mask;
    std::int64_t total = 0;
    std::array<std::int64_t, 4> counts{};

    bool Covers(int index) const { return !mask || mask->pixels()[index].a >= threshold; }
    void Add(Color32 texel, int times) {
        counts[0] += texel.r >= threshold ? times : 0;
        counts[1] += texel.g >= threshold ? times : 0;
        counts[2] += texel.b >= threshold ? times : 0;
        counts[3] += texel.a >= threshold ? times : 0;
    }
};

/// The texels of a PaintableTexture. It shares its original picture until a stroke changes something.
class PaintSurface {
public:
    PaintSurface(MeshPtr mesh, TexturePtr original);

    const MeshPtr& mesh() const { return map_.mesh(); }
    const Texture& original() const { return *original_; }
    bool hasOwnTexture() const { return own_ != nullptr; }
    const std::shared_ptr<Texture>& OwnTexture();

    void Paint(const Brush& brush, const Mat4& world);
    /// Counts once; from then on the tally follows the painting for as long as it is kept.
    std::shared_ptr<TexelTally> StartTally(float threshold, TexturePtr mask);

private:
    void PaintRun(const Brush& brush, const TexelMap::Run& run);
    const Texture& current() const { return own_ ? *own_ : *original_; }

    TexturePtr original_;
    std::shared_ptr<Texture> own_;
    TexelMap map_;
    std::vector<std::shared_ptr<TexelTally>> tallies_;
    /// The last stroke to change each texel, so that one which lies on several triangles is painted once.
    std::vector<std::uint32_t> lastStroke_;
    std::uint32_t stroke_ = 0;
};

}  // namespace sudsway::platform
