/*
 * Applies brush strokes to a texture and keeps running counts of its texels. Paint has the map
 * turn a brush into runs of texels; PaintRun recolours each run, copies the original picture only
 * once a texel really changes, and corrects the tallies by the difference. StartTally does the one
 * full count, and must pass over the same texels as PaintRun, so both test IsUsed and Covers.
 */
#include "platform/effects/paint_surface.h"

namespace sudsway::platform {

PaintSurface::PaintSurface(MeshPtr mesh, TexturePtr original)
    : original_(std::move(original)), map_(std::move(mesh), original_->width(), original_->height()) {}

const std::shared_ptr<Texture>& PaintSurface::OwnTexture() {
    if (!own_) {
        own_ = std::make_shared<Texture>(*original_);
        own_->wrap = Texture::Wrap::Clamp;
        // Mipmaps would have to be made again after every stroke.
        own_->filter = Texture::Filter::Linear;
    }
    return own_;
}

void PaintSurface::Paint(const Brush& brush, const Mat4& world) {
    // A use count of one means that only this surface still holds the tally.
    std::erase_if(tallies_, [](const auto& tally) { return tally.use_count() == 1; });
    if (!map_.isSheet()) lastStroke_.resize(original_->pixels().size());
    // Counting up first keeps the first stroke, 1, apart from the zeros that resize fills in.
    ++stroke_;
    map_.VisitRuns(brush.ToBrush(world), brush.reach(), [&](const TexelMap::Run& run) { PaintRun(brush, run); });
}

void PaintSurface::PaintRun(const Brush& brush, const TexelMap::Run& run) {
    const std::span<const Color32> before = current().pixels();
    std::span<Color32> after;
    for (int x = run.x0; x < run.x1; ++x) {
        const int index = x + run.y * original_->width();
        const Color32 old = before[index];
        if (brush.IsDoneWith(old)) continue;
        const float amount = brush.AmountAt(run.origin + run.step * static_cast<float>(x));
        if (amount <= 0) continue;
        if (!map_.isSheet() && std::exchange(lastStroke_[index], stroke_) == stroke_) continue;

        const Color32 painted = brush.Apply(old, amount);
        if (painted == old) continue;
        // `before` goes on viewing the original after the copy is made; a run meets each index
        // once, so it never needs the new colours.
        if (after.empty()) after = OwnTexture()->Edit({x, run.y, run.x1, run.y + 1});
        after[index] = painted;
        for (const auto& tally : tallies_) {
            if (!map_.IsUsed(index) || !tally->Covers(index)) continue;
            tally->Add(old, -1);
            tally->Add(painted, 1);
        }
    }
}

std::shared_ptr<TexelTally> PaintSurface::StartTally(float threshold, TexturePtr mask) {
    // Rounded up, as 0.5 gives 127.5 and 128 is the lowest byte that reaches it.
    TexelTally tally{.threshold = CeilToInt(threshold * 255), .mask = std::move(mask)};
    const std::span<const Color32> texels = current().pixels();
    for (int index = 0; index < std::ssize(texels); ++index) {
        if (!map_.IsUsed(index) || !tally.Covers(index)) continue;
        ++tally.total;
        tally.Add(texels[index], 1);
    }
    return tallies_.emplace_back(std::make_shared<TexelTally>(std::move(tally)));
}

}  // namespace sudsway::platform
