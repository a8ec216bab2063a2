#pragma once

#include <optional>
#include <string>

#include "core/save/currency.h"
#include "events/battle_pass/battle_pass_tier.h"
#include "events/battle_pass/battle_pass_type.h"

namespace sudsway::events {

struct BattlePassTierData {
    BattlePassTierState state = BattlePassTierState::active;

    void Fields(FieldVisitor& v);
};

/// What is saved of one pass.
struct BattlePassData {
    BattlePassType Type = BattlePassType::Free;
    std::optional<std::string> ProductId;
    /// Only an active pass changes its experience.
    bool IsActive = false;
    bool DidPurchase = false;
    std::optional<std::vector<BattlePassTierData>> tierDataList;
    /// Where the next climb of the progress bar starts.
    float lastDisplayedExperience = 0;
    float currentExperience = 0;
    /// The tiers whose threshold lies strictly below the experience.
    int unlockedTierCount = 0;

    void Fields(FieldVisitor& v);
};

/// A month's ladder of tiers, which the player climbs with the chests of the level's end.
class IBattlePass {
public:
    virtual ~IBattlePass() = default;

    /// Loads the record that is saved under the id, and saves it again whenever a tier is collected.
    virtual void Initialize(std::string battlePassId, BattlePassTierList& tiers) = 0;
    virtual void AddXp(float amount) = 0;
    virtual void SetXp(float amount) = 0;
    virtual bool PurchaseStatus() const = 0;
    virtual BattlePassTierList& Tiers() const = 0;
    /// The experience that the tiers have been shown, which lags behind the currency until the popup opens.
    virtual float CurrentXp() const = 0;
    virtual float LastDisplayedXp() const = 0;
    virtual void SetLastDisplayedXp(float xp) = 0;
    virtual int CurrentTier() const = 0;
    /// Throws: only experience unlocks a tier.
    virtual void UnlockTier(int tierLevel) = 0;
    virtual void SetType(BattlePassType type) = 0;
    /// Empty for none.
    virtual void SetProductId(std::string productId) = 0;
    /// Lets a free or purchased pass advance.
    virtual void Activate() = 0;
    virtual void UpdateProgress(float xp) = 0;
    virtual void LoadProgress() = 0;
    virtual void SaveProgress() = 0;
    virtual core::ICurrency& Currency() const = 0;

    /// The currency as a whole number.
    int Experience() const { return RoundToInt(Currency().Value()); }
};

class BattlePass final : public Object, public IBattlePass {
public:
    void Initialize(std::string battlePassId, BattlePassTierList& tiers) override;
    void AddXp(float amount) override { battlePassData_.currentExperience += amount; }
    void SetXp(float amount) override { battlePassData_.currentExperience = amount; }
    bool PurchaseStatus() const override { return battlePassData_.DidPurchase; }
    BattlePassTierList& Tiers() const override { return *tiers_; }
    float CurrentXp() const override { return battlePassData_.currentExperience; }
    float LastDisplayedXp() const override { return battlePassData_.lastDisplayedExperience; }
    void SetLastDisplayedXp(float xp) override { battlePassData_.lastDisplayedExperience = xp; }
    int CurrentTier() const override { return battlePassData_.unlockedTierCount; }
    void UnlockTier(int tierLevel) override;
    void SetType(BattlePassType type) override { battlePassData_.Type = type; }
    void SetProductId(std::string productId) override;
    void Activate() override;
    void UpdateProgress(float xp) override;
    void LoadProgress() override;
    void SaveProgress() override;
    core::ICurrency& Currency() const override;

    /// Stops listening to the tiers.
    void Clear();
    /// Begins a new season: no experience, no tier reached, and a purchase used up.
    void ResetSubscriptionProgress();
    /// Takes the purchase back, when `id` is this pass's product, and saves a fresh record under `id`.
    void ResetBattlePass(std::string_view id);

private:
    void TierRewardCollected(int tierLevel);
    void ForgetPurchasedProduct() const;

    std::string battlePassId_;
    BattlePassData battlePassData_;
    Ref<BattlePassTierList> tiers_;
};

}  // namespace sudsway::events
