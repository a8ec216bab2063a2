/*
 * Gives each counter a texel tally and reports their sums as text, a share and a colour. Both
 * total and Count go through Tally, which asks the paintable for its current surface and starts a
 * new tally only when the surface, the mask or the threshold has changed. ChannelCounterText adds
 * up its own counters, or the enabled ones if it has none.
 */
#include <fmt/format.h>

#include "platform/effects/paint_surface.h"
#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

constexpr int kMostDecimalPlaces = 6;

const PerRun<std::vector<ChannelCounter*>> enabledCounters;

void Fill(std::string& text, std::string_view field, const std::string& value) {
    // The search goes on after the inserted value, so that value is never searched itself.
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
}

}  // namespace

std::vector<Ref<ChannelCounter>> ChannelCounter::Enabled() {
    return {enabledCounters->begin(), enabledCounters->end()};
}

void ChannelCounter::OnEnable() {
    enabledCounters->push_back(this);
}

void ChannelCounter::OnDisable() {
    std::erase(*enabledCounters, this);
}

const TexelTally& ChannelCounter::Tally() {
    auto& paintable = node().Require<PaintableTexture>();
    // Comes first because it may replace the surface, and with it source_ and ownTextureId_, which
    // are read below.
    const std::shared_ptr<PaintSurface>& surface = paintable.Surface();
    State& state = *state_;
    if (state.surface.lock() == surface && state.mask == mask && state.threshold == threshold) return *state.tally;

    TiledTexture tiledMask = paintable.source_;
    // A mask taken from a material that has been painted means the picture it started from.
    if (!mask || mask->id() != paintable.ownTextureId_) tiledMask.texture = mask;
    const Texture& picture = surface->original();
    // Baked to the size of the original picture, so that mask and picture match texel for texel.
    TexturePtr bakedMask = tiledMask.texture ? tiledMask.Baked(picture.width(), picture.height()) : nullptr;
    state = {surface->StartTally(threshold, std::move(bakedMask)), surface, mask, threshold};
    return *state.tally;
}

std::int64_t ChannelCounter::total() {
    return Tally().total;
}

std::int64_t ChannelCounter::Count(Channel channel) {
    return Tally().counts[static_cast<std::size_t>(channel)];
}

float ChannelCounter::Ratio(Channel channel) {
    const std::int64_t all = total();
    return all == 0 ? 0 : static_cast<float>(Count(channel)) / static_cast<float>(all);
}

void ChannelCounterText::Update() {
    std::int64_t count = 0;
    std::int64_t total = 0;
    for (const Ref<ChannelCounter>& counter : counters.empty() ? ChannelCounter::Enabled() : counters) {
        if (!counter) continue;
        // Texels are added up before dividing, so a large texture weighs more: 10 of 100 and 300
        // of 300 make 77.5%, not 55%.
        count += counter->Count(channel);
        total += counter->total();
    }
    if (inverse) count = total - count;

    const int places = Clamp(decimalPlaces, 0, kMostDecimalPlaces);
    const double stepsPerPercent = std::pow(10.0, places);
    const double exact = total == 0 ? 0 : 100.0 * static_cast<double>(count) / static_cast<double>(total);
    // With one place, 2 of 3 gives 666.67 steps, rounded to 667, so 66.7 percent and a share of
    // 0.667.
    const double percent = RoundToInt(exact * stepsPerPercent) / stepsPerPercent;
    currentPercentage = static_cast<float>(percent / 100);

    std::string text = format;
    Fill(text, "{COUNT}", std::to_string(count));
    Fill(text, "{PERCENT}", fmt::format("{:.{}f}", percent, places));
    Fill(text, "{TOTAL}", std::to_string(total));
    OnText.Raise(text);
    OnShare.Raise(currentPercentage);
    OnColor.Raise(Lerp(minColor, maxColor, currentPercentage));
}

}  // namespace sudsway::platform
