#pragma once

#include "events/battle_pass/battle_pass_tier.h"
#include "meta/rewards/reward_views.h"

namespace sudsway::platform {
class Tooltip;
}

namespace sudsway::events {

/// The card of one tier. It shows the tier's state, and pays the reward when the tier is collected.
class BattlePassTierComponent final : public Component {
public:
    struct BattlePassTierComponentQualitySprite {
        BattlePassRewardQuality quality;
        Sprite sprite;
    };

    std::vector<BattlePassTierComponentQualitySprite> qualitySprites;
    Ref<Image> background;
    Ref<meta::RewardComponent> rewardComponent;
    Ref<Button> collectButton;
    Ref<Node> checkmark, lockImage;
    Ref<Text> title;

    void Initialize(IBattlePassTier& tier);
    IBattlePassTier& GetTier() const { return *tier_; }
    void CheckTierProgress(float currentXp) const { tier_->CheckProgress(currentXp); }

    void SetCollectable(bool isCollectable);
    void SetCollected(bool isCollected);
    /// Changes only the look.
    void SetLocked(bool isLocked);

private:
    void ShowReward();
    void OnTierUnlocked() { SetCollectable(true); }
    void Collect();

    Ref<IBattlePassTier> tier_;
    meta::Reward reward_;
    Ref<Tooltip> tooltipTrigger_;
};

}  // namespace sudsway::events
