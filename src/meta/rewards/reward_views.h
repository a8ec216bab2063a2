#pragma once

#include "meta/rewards/reward.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// A reward's icon and amount.
class RewardComponent final : public Component {
public:
    Ref<Image> icon;
    /// Optional.
    Ref<Text> text;

    void Initialize(Sprite sprite, int amount, const meta::Reward& reward);
    void IsTextShow(bool show);
    const meta::Reward& Reward() const { return reward_; }

private:
    meta::Reward reward_;
};

/// A cell that shows a reward with its amount, or with its title when it has one.
class GenericRewardContainer final : public Component {
public:
    Ref<RewardComponent> rewardComponent;
    Ref<Text> title;

    void Initialize(const Reward& reward);
};

enum class RewardIconType { rewarded, skipTicket };

/// The badge of a video button, which shows a ticket while one would be spent instead.
class RewardedImage final : public Component {
public:
    Ref<Image> imgRewarded;
    Sprite rewardedSprite, skipTicketSprite;
    bool ForceIconType = false;
    RewardIconType forcedIconType = RewardIconType::rewarded;

private:
    void Start() override;
    void SetIcon();
};

}  // namespace sudsway::meta
