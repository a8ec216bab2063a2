/*
 * A tier moves from active to collectable to collected and raises an event at each step, and the
 * list relays collections and answers questions about the whole ladder. Questions that take
 * experience compare it with the tiers' running totals, which have to be set first.
 */
#include "events/battle_pass/battle_pass_tier.h"

#include <algorithm>

#include "platform/text/json_record.h"

namespace sudsway::events {

void BattlePassTier::Unlock() {
    state_ = BattlePassTierState::collectable;
    OnTierUnlocked.Raise();
}

void BattlePassTier::CollectReward() {
    // The state changes before the event, so listeners already find the tier collected. Nothing
    // here checks the state or the experience, so that is up to the caller.
    state_ = BattlePassTierState::collected;
    OnTierRewardCollected.Raise(tierLevel);
}

void BattlePassTier::CheckProgress(float currentXp) {
    if (state_ == BattlePassTierState::collected) return;
    // Even a tier that needs nothing waits for the first chest.
    if (currentXp > 0 && currentXp >= totalRequiredXp_) Unlock();
}

void BattlePassTier::Fields(FieldVisitor& v) {
    v("tierLevel", tierLevel);
    v("requiredXp", requiredXp);
    v("rewardQuality", rewardQuality);
    v("reward", reward);
}

void BattlePassTierList::Initialize() {
    // A second subscription would announce each collection twice.
    if (std::exchange(isInitialized_, true)) return;
    for (BattlePassTier& tier : datas_) {
        tier.OnTierRewardCollected.Subscribe(this, &BattlePassTierList::AnyRewardCollected);
    }
}

bool BattlePassTierList::AnyCollectableByXp(float currentExp) const {
    return std::ranges::any_of(datas_, [currentExp](const BattlePassTier& tier) {
        return tier.State() != BattlePassTierState::collected && tier.TotalRequiredXp() <= currentExp;
    });
}

bool BattlePassTierList::AnyCollectable() const {
    return std::ranges::any_of(
        datas_, [](const BattlePassTier& tier) { return tier.State() == BattlePassTierState::collectable; });
}

bool BattlePassTierList::Completed(float currentExp) const {
    return std::ranges::all_of(datas_, [currentExp](const BattlePassTier& tier) {
        return tier.State() == BattlePassTierState::collected && tier.TotalRequiredXp() <= currentExp;
    });
}

const IBattlePassTier& BattlePassTierList::GetTierByExp(int exp) const {
    // Relies on the tiers standing in rising order. With thresholds of 10, 30 and 60, 30
    // experience still gives the second tier, 31 gives the third, and so does 75, through the
    // fallback.
    const auto ahead = std::ranges::find_if(
        datas_, [exp](const BattlePassTier& tier) { return tier.TotalRequiredXp() >= static_cast<float>(exp); });
    return ahead != datas_.end() ? *ahead : datas_.back();
}

float BattlePassTierList::CompletePercentByTier(float currentExp) const {
    const int level = std::max(GetTierByExp(RoundToInt(currentExp)).TierLevel(), 0);
    // Counts the tiers before the current one: with those thresholds, 35 experience gives 2 / 3.
    return static_cast<float>(level) / static_cast<float>(datas_.size());
}

float BattlePassTierList::CompletePercentByXp(float currentExp) const {
    return currentExp / datas_.back().TotalRequiredXp();
}

void BattlePassTierList::Fields(FieldVisitor& v) {
    v("datas", datas_);
    // GetTierByExp and CompletePercentByXp read the last tier without checking that there is one.
    if (datas_.empty()) throw JsonError("a pass needs at least one tier");
}

}  // namespace sudsway::events
