/*
 * Turns a configured chain of up to three slots into the live state of its units. TryFromAdChain
 * drops slots that are off or have no ad unit id; From then sorts the rest, gives each unit its
 * limits and multiplier, and logs the result. From doesn't check for an empty chain, so it should
 * get what TryFromAdChain returned. Later StepBy moves a dynamic multiplier within its bounds and,
 * when persistence is on, writes it to a file that the next build of the chain reads back.
 */
#include "ads/mediation/post_bid_config.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ad_settings.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/utils.h"

namespace sudsway::ads {
namespace {

using Slot = sdk::AdConfig::PostbidAdunitConfig;

// Rounds to four decimals, so 1.23456 becomes 1.2346 and repeated steps don't pile up binary
// error. Zero, negative and NaN input gives 0.
double Normalised(double multiplier) {
    constexpr double kPrecision = 1e4;
    return multiplier > 0 ? std::round(multiplier * kPrecision) / kPrecision : 0;
}

// Rounds the bounds as well, so a multiplier at its limit equals that limit exactly. std::clamp
// needs min <= max, which AllowsStepping ensures before a unit becomes dynamic.
double Clamped(const PostBidAdUnitState& unit, double multiplier) {
    return std::clamp(Normalised(multiplier), Normalised(unit.MinMultiplier), Normalised(unit.MaxMultiplier));
}

// The name comes from the slot, not the ad unit id, so a new id in the same slot keeps its
// multiplier: postbid_x_adunit_b gives postbid_dynamic_multiplier_x_b.
std::string FileOf(const PostBidAdUnitState& unit) {
    return "postbid_dynamic_multiplier_" +
           ReplaceAll(ReplaceAll(unit.PostbidAdUnitName, "postbid_", ""), "_adunit_", "_");
}

std::optional<double> StoredMultiplier(const PostBidAdUnitState& unit) {
    const std::optional<std::string> text = sdk::Utils::ReadFromFile(FileOf(unit));
    if (!text || text->empty()) return std::nullopt;
    const std::optional<double> stored = TryParseDouble(*text);
    if (stored && *stored >= unit.MinMultiplier && *stored <= unit.MaxMultiplier) return stored;
    // Text that doesn't parse or lies outside the current bounds is blanked, so the next read
    // stops at the empty check.
    sdk::Utils::SaveToFile(FileOf(unit), "");
    return std::nullopt;
}

bool AllowsStepping(const Slot& slot) {
    return slot.min_multiplier > 0 && slot.min_multiplier < slot.max_multiplier && slot.step_up > 0 &&
           slot.step_down > 0;
}

// The bounds must be set before StoredMultiplier and Clamped read them, and BaseMultiplier before
// a stored value replaces the configured one.
void MakeDynamic(PostBidAdUnitState& unit, const Slot& slot, bool persist) {
    unit.DynamicMultiplierEnabled = true;
    unit.PersistDynamicMultiplier = persist;
    unit.BaseMultiplier = unit.FloorMultiplier;
    unit.MinMultiplier = slot.min_multiplier;
    unit.MaxMultiplier = slot.max_multiplier;
    unit.StepUp = slot.step_up;
    unit.StepDown = slot.step_down;
    if (persist) unit.FloorMultiplier = StoredMultiplier(unit).value_or(unit.BaseMultiplier);
    unit.FloorMultiplier = Clamped(unit, unit.FloorMultiplier);
}

PostBidAdUnitState StateOf(const PostbidResolvedChain& chain, int index) {
    const PostbidResolvedUnit& resolved = chain.Units[index];
    const Slot& slot = resolved.Slot;
    PostBidAdUnitState unit{.Index = index, .Id = resolved.AdUnitId, .PostbidAdUnitName = resolved.PostbidAdUnitName};
    // Negative means no limit; 0 is raised to 1, and 3 stays 3.
    unit.MaxRetryCount = slot.max_retry < 0 ? PostBidAdUnitState::kUnlimited : std::max(slot.max_retry, 1);
    if (chain.DisableUnitAfterConsecutiveFailCycles) {
        unit.MaxConsecutiveFailCycles = index == 0 ? PostBidAdUnitState::kUnlimited : slot.max_consecutive_fail_cycles;
    }
    unit.FloorMultiplier = std::max(slot.multiplier, 0.0);
    // The first unit has no previous price to multiply, so its multiplier stays fixed.
    if (index > 0 && AllowsStepping(slot)) MakeDynamic(unit, slot, chain.PersistDynamicMultiplier);
    return unit;
}

std::string Describe(const PostBidAdUnitState& unit) {
    if (!unit.DynamicMultiplierEnabled) {
        return fmt::format("[{0}]{1}(mult={2},maxRetry={3},maxConsecFail={4})", unit.Index, unit.Id,
                           unit.FloorMultiplier, unit.MaxRetryCount, unit.MaxConsecutiveFailCycles);
    }
    return fmt::format(
        "[{0}]{1}(dynamic base={2},min={3},max={4},stepUp={5},stepDown={6},maxRetry={7},maxConsecFail={8})", unit.Index,
        unit.Id, unit.BaseMultiplier, unit.MinMultiplier, unit.MaxMultiplier, unit.StepUp, unit.StepDown,
        unit.MaxRetryCount, unit.MaxConsecutiveFailCycles);
}

}  // namespace

std::optional<PostbidResolvedChain> PostbidResolvedChain::TryFromAdChain(
    const std::optional<sdk::AdConfig::PostbidAdunitsConfig>& section, const FullScreenUnits& ids,
    std::string_view postbidChainKey) {
    if (!section || !section->enabled) return std::nullopt;
    PostbidResolvedChain chain{section->disable_unit_after_consecutive_fail_cycles, section->persist_dynamic_multiplier,
                               section->fail_apply_next_cycle, section->mid_mult_retries};
    const auto resolve = [&](const std::optional<Slot>& slot, const std::string& id, std::string_view suffix) {
        if (!slot || !slot->enabled || id.empty()) return;
        chain.Units.push_back({id, fmt::format("{}{}", postbidChainKey, suffix), *slot});
    };
    resolve(section->adunit_a, ids.postBidA, "_adunit_a");
    resolve(section->adunit_b, ids.postBidB, "_adunit_b");
    resolve(section->adunit_c, ids.postBidC, "_adunit_c");
    if (chain.Units.empty()) return std::nullopt;
    return chain;
}

double PostBidAdUnitState::normalisedMultiplier() const {
    return Normalised(FloorMultiplier);
}

bool PostBidAdUnitState::isAboveMinimum() const {
    return DynamicMultiplierEnabled && normalisedMultiplier() > Normalised(MinMultiplier);
}

// With a maximum of 1.3, stepping 1.2 by 0.25 stops at 1.3. A tiny minimum such as 0.00001 rounds
// to 0, and a multiplier of 0 isn't saved, since StoredMultiplier would reject it.
void PostBidAdUnitState::StepBy(double step) {
    if (!DynamicMultiplierEnabled) return;
    FloorMultiplier = Clamped(*this, FloorMultiplier + step);
    if (PersistDynamicMultiplier && FloorMultiplier > 0) {
        sdk::Utils::SaveToFile(FileOf(*this), FormatNumber(FloorMultiplier));
    }
}

PostBidConfig PostBidConfig::From(PostbidResolvedChain chain) {
    // Stable, so slots with equal order stay in a, b, c sequence. It must come before StateOf, as
    // Index is the position by which the manager finds a unit's neighbours.
    std::ranges::stable_sort(chain.Units, {}, [](const PostbidResolvedUnit& unit) { return unit.Slot.order; });
    PostBidConfig config{chain.DisableUnitAfterConsecutiveFailCycles, chain.FailApplyNextCycle, chain.MidMultRetries};
    std::vector<std::string> descriptions;
    descriptions.reserve(chain.Units.size());
    for (int index = 0; index < std::ssize(chain.Units); ++index) {
        descriptions.push_back(Describe(config.Units.emplace_back(StateOf(chain, index))));
    }
    kPostBidLog("Floor units (persist_dynamic_multiplier={0}, fail_apply_next_cycle={1}, mid_mult_retries={2}): {3}",
                chain.PersistDynamicMultiplier, chain.FailApplyNextCycle, chain.MidMultRetries,
                Join(descriptions, ", "));
    return config;
}

}  // namespace sudsway::ads
