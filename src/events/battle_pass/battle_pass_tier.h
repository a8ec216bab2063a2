#pragma once

#include <vector>

#include "meta/rewards/reward.h"

namespace sudsway::events {

/// The numbers are saved.
enum class BattlePassTierState { active, collectable, collected };

/// Only chooses a card's background. The numbers appear in data files.
enum class BattlePassRewardQuality { common, rare, epic, golden };

/// One rung of a pass's ladder.
class IBattlePassTier {
public:
    /// Raised by every check that finds the tier reached and not collected.
    Event<> OnTierUnlocked;
    /// With the tier's level.
    Event<int> OnTierRewardCollected;

    virtual ~IBattlePassTier() = default;

    virtual void Unlock() = 0;
    virtual void CollectReward() = 0;
    /// From 0; players see one more.
    virtual int TierLevel() const = 0;
    /// On top of the tiers before it.
    virtual float RequiredXp() const = 0;
    /// With the tiers before it; 0 until the pass's view has initialised.
    virtual float TotalRequiredXp() const = 0;
    virtual void SetTotalRequiredXp(float xp) = 0;
    /// Unlocks the tier when the experience reaches it. It never lowers the state.
    virtual void CheckProgress(float currentXp) = 0;
    virtual const meta::Reward& TierReward() const = 0;
    virtual BattlePassTierState State() const = 0;
    virtual void SetState(BattlePassTierState state) = 0;
    virtual BattlePassRewardQuality RewardQuality() const = 0;

    /// How far `xp` has come through this tier: 0 where it begins and 1 at its threshold, without bounds.
    float ShareFilledBy(float xp) const { return (xp - (TotalRequiredXp() - RequiredXp())) / RequiredXp(); }
};

class BattlePassTier final : public Object, public IBattlePassTier {
public:
    int tierLevel = 0;
    int requiredXp = 0;
    BattlePassRewardQuality rewardQuality = BattlePassRewardQuality::common;
    meta::Reward reward;

    void Unlock() override;
    void CollectReward() override;
    int TierLevel() const override { return tierLevel; }
    float RequiredXp() const override { return static_cast<float>(requiredXp); }
    float TotalRequiredXp() const override { return totalRequiredXp_; }
    void SetTotalRequiredXp(float xp) override { totalRequiredXp_ = xp; }
    void CheckProgress(float currentXp) override;
    const meta::Reward& TierReward() const override { return reward; }
    BattlePassTierState State() const override { return state_; }
    void SetState(BattlePassTierState state) override { state_ = state; }
    BattlePassRewardQuality RewardQuality() const override { return rewardQuality; }

    void Fields(FieldVisitor& v);

private:
    BattlePassTierState state_ = BattlePassTierState::active;
    float totalRequiredXp_ = 0;
};

/// The tiers of one pass, from the first up. It is never empty.
class BattlePassTierList final : public Object {
public:
    Event<> OnAnyRewardCollected;

    std::vector<BattlePassTier>& Datas() { return datas_; }
    const std::vector<BattlePassTier>& Datas() const { return datas_; }

    /// Starts relaying the tiers' collections. Later calls do nothing.
    void Initialize();

    /// Whether a tier that this experience reaches has not been collected, whatever its card shows.
    bool AnyCollectableByXp(float currentExp) const;
    bool AnyCollectable() const;
    /// Whether every tier is reached and collected.
    bool Completed(float currentExp) const;
    /// The first tier whose threshold is not behind `exp`, or else the last.
    const IBattlePassTier& GetTierByExp(int exp) const;
    // Both are shares of 1.
    float CompletePercentByTier(float currentExp) const;
    float CompletePercentByXp(float currentExp) const;

    void Fields(FieldVisitor& v);

private:
    void AnyRewardCollected() const { OnAnyRewardCollected.Raise(); }

    std::vector<BattlePassTier> datas_;
    bool isInitialized_ = false;
};

}  // namespace sudsway::events
