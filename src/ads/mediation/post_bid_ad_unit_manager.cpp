/*
 * Keeps the state of an ordered list of ad units, in which a unit's price floor comes from the
 * last eCPM of the unit before it. LoadWithEcpmFloor applies that floor and starts the load. A
 * usable price goes to UpdateLastEcpm, which clears the failure counts and steps the multiplier
 * up, while HasRetryAttemptsLeft spends retries and steps it down. The Add methods copy this state
 * into a record, finding the unit by the record's adUnitId.
 */
#include "ads/mediation/post_bid_ad_unit_manager.h"

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ad_settings.h"
#include "ads/mediation/ilrd.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/text/numbers.h"

namespace sudsway::ads {
namespace {

using Unit = PostBidAdUnitState;

/// When none is left, the count starts afresh.
bool SpendRetry(Unit& unit) {
    // With MaxRetryCount at 2, the calls answer yes, yes, no, and the count goes 1, 2, 0.
    const bool allowed = unit.MaxRetryCount == Unit::kUnlimited || unit.RetryAttempts < unit.MaxRetryCount;
    unit.RetryAttempts = allowed ? unit.RetryAttempts + 1 : 0;
    return allowed;
}

}  // namespace

Unit* PostBidAdUnitManager::At(int index) {
    // Points into the list and not at a copy, so changes made through it last. An index out of
    // range gives null.
    return index >= 0 && index < std::ssize(config_.Units) ? &config_.Units[index] : nullptr;
}

Unit* PostBidAdUnitManager::GetUnit(std::string_view adUnitId) {
    const auto unit = std::ranges::find(config_.Units, adUnitId, &Unit::Id);
    return unit == config_.Units.end() ? nullptr : &*unit;
}

Unit* PostBidAdUnitManager::LastReadyFrom(int firstIndex, const IsReady& isReady) {
    // Searches from the end of the list and stops at firstIndex, so the latest ready unit wins.
    for (Unit* unit = &config_.Units.back(); unit && unit->Index >= firstIndex; unit = GetPreviousUnit(*unit)) {
        if (isReady(unit->Id)) return unit;
    }
    return nullptr;
}

std::optional<std::string> PostBidAdUnitManager::TryGetFloorPrice(const Unit& unit) {
    const Unit* previous = GetPreviousUnit(unit);
    // A previous eCPM of 2.50 and a multiplier of 1.2 give "3.00". The first unit has none before
    // it and so gets no floor, nor does a unit whose predecessor has no price yet.
    const double floor = previous ? previous->LastECPM * unit.normalisedMultiplier() : 0;
    if (floor <= 0 || !std::isfinite(floor)) return std::nullopt;
    return FormatFixed(floor, 2);
}

void PostBidAdUnitManager::LoadWithEcpmFloor(const std::string& adUnitId,
                                             const std::function<void(const std::string&)>& load) {
    Unit* unit = GetUnit(adUnitId);
    if (const std::optional<std::string> floor = unit ? TryGetFloorPrice(*unit) : std::nullopt) {
        // Remembered for AddShownFields, because a fill changes the current multiplier.
        unit->LastLoadFloorMultiplier = unit->normalisedMultiplier();
        const auto key = Remote().Get("max_price_floor_extra_param_key", AdSettings::Current().floorParameterKey);
        OnApplyFloorPrice(adUnitId, key, *floor);
    }
    // The load goes ahead without a floor too, even for an id that is not in the list.
    load(adUnitId);
}

bool PostBidAdUnitManager::IsEcpmValid(const Unit& unit, double ecpm) {
    const Unit* previous = GetPreviousUnit(unit);
    // The first unit accepts any price. Later ones must strictly beat a known previous price:
    // against 2.00, an offer of 2.00 is refused.
    return !previous || (previous->LastECPM > 0 && previous->LastECPM < ecpm);
}

void PostBidAdUnitManager::UpdateLastEcpm(Unit& unit, double ecpm) {
    // A price that is zero, negative or not finite changes nothing, so the failure counts stand as
    // well.
    if (ecpm <= 0 || !std::isfinite(ecpm)) return;
    unit.LastECPM = ecpm;
    unit.RetryAttempts = 0;
    unit.ConsecutiveFailCycles = 0;
    unit.StepFloorMultiplierUp();
    kPostBidLog("Updated eCPM: unit[{0}] {1}: {2:.4f}", unit.Index, unit.Id, ecpm);
}

bool PostBidAdUnitManager::HasRetryAttemptsLeft(Unit& unit) const {
    // The first unit may retry without limit; its attempts are merely counted.
    if (unit.Index == 0) {
        ++unit.RetryAttempts;
        return true;
    }
    if (!unit.isAboveMinimum()) return SpendRetry(unit);
    // Above the minimum multiplier, retries at the present floor are spent only if MidMultRetries
    // is set. After that the floor is lowered.
    if (config_.MidMultRetries && SpendRetry(unit)) return true;

    unit.StepFloorMultiplierDown();
    unit.RetryAttempts = 0;
    // Yes means trying again now with the lower multiplier. With FailApplyNextCycle the step down
    // is kept but this attempt ends.
    return !config_.FailApplyNextCycle;
}

bool PostBidAdUnitManager::CountsFailCycles(const Unit& unit) const {
    // The first unit is exempt, and a negative maximum turns the count off for a unit.
    return config_.DisableUnitAfterConsecutiveFailCycles && unit.Index > 0 && unit.MaxConsecutiveFailCycles >= 0;
}

void PostBidAdUnitManager::AddConsecutiveFailCycle(Unit& unit) const {
    if (!CountsFailCycles(unit)) return;
    ++unit.ConsecutiveFailCycles;
    kPostBidLog("Unit[{0}] {1} consecutive fail cycles: {2}/{3}", unit.Index, unit.Id, unit.ConsecutiveFailCycles,
                unit.MaxConsecutiveFailCycles);
}

bool PostBidAdUnitManager::IsUnitDisabledDueToConsecutiveFails(const Unit& unit) const {
    // With a maximum of 3, the third failed cycle in a row disables the unit. A maximum of 0
    // disables it from the start.
    return CountsFailCycles(unit) && unit.ConsecutiveFailCycles >= unit.MaxConsecutiveFailCycles;
}

void PostBidAdUnitManager::ResetCycle() {
    // Prices, multipliers and failed cycles carry over to the next cycle, as does the start index.
    for (Unit& unit : config_.Units) unit.RetryAttempts = 0;
    kPostBidLog("Cycle reset. Start index = {0}", cycleStart_);
}

void PostBidAdUnitManager::SetCycleStartUnit(std::string_view adUnitId) {
    const Unit* unit = GetUnit(adUnitId);
    // An unknown id leaves the start where it was.
    if (!unit) return;
    cycleStart_ = unit->Index;
    kPostBidLog("Next cycle will start from unit[{0}] {1}", unit->Index, unit->Id);
}

void PostBidAdUnitManager::AddUnitFields(Ilrd& record) {
    const Unit* unit = GetUnit(record.adUnitId);
    if (!unit) return;
    record.adUnitName = unit->PostbidAdUnitName;
    if (unit->DynamicMultiplierEnabled && unit->FloorMultiplier > 0) record.floorMultiplier = unit->FloorMultiplier;
}

void PostBidAdUnitManager::AddFloorFields(Ilrd& record) {
    const Unit* unit = GetUnit(record.adUnitId);
    const Unit* previous = unit ? GetPreviousUnit(*unit) : nullptr;
    // Without a previous price there was nothing to derive a floor from, so both fields stay
    // empty.
    if (!previous || previous->LastECPM <= 0 || unit->FloorMultiplier <= 0) return;
    record.previousEcpm = previous->LastECPM;
    record.floorEcpm = previous->LastECPM * unit->normalisedMultiplier();
}

void PostBidAdUnitManager::AddLoadFailureFields(Ilrd& record) {
    const Unit* unit = GetUnit(record.adUnitId);
    if (!unit) return;
    AddFloorFields(record);
    // Counts the present failure on top of the stored cycles, without changing them: 2 stored is
    // reported as 3.
    record.consecutiveFailCycles = unit->ConsecutiveFailCycles + 1;
    record.maxConsecutiveFailCycles = unit->MaxConsecutiveFailCycles;
}

// The fill has stepped the multiplier up since the ad was bought.
void PostBidAdUnitManager::AddShownFields(Ilrd& record) {
    const Unit* unit = GetUnit(record.adUnitId);
    if (unit && unit->DynamicMultiplierEnabled && unit->LastLoadFloorMultiplier > 0) {
        // Replaces the current multiplier that AddUnitFields writes, so it must be called after
        // that.
        record.floorMultiplier = unit->LastLoadFloorMultiplier;
    }
}

}  // namespace sudsway::ads
