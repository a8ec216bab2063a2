#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace sudsway::events {

class DailyLoginRewardManager;

/// One day of the calendar. The day decides what the amount is of.
struct DailyReward {
    /// From 1.
    int day = 1;
    int rewardAmount = 0;
    Sprite rewardSprite;
    /// Of a day still to come, and of one that the streak has reached.
    Sprite backgroundSprite, collectedBackgroundSprite;
};

/// The slot of one day, which shows its reward and pays it.
class RewardController final : public Component {
public:
    std::optional<DailyReward> dailyReward;
    /// When it is not set, the image on this node.
    Ref<Image> backgroundImage;
    Ref<Image> rewardImage;
    /// The tick of a collected day.
    Ref<Image> lockedIconImage;
    Ref<Text> rewardAmountText, dayText;
    /// Inactive until a day of money is collected.
    std::vector<Ref<Node>> moneyIconObjects;

    int Day() const { return dailyReward.value().day; }
    std::string RewardKey() const;
    bool IsCollected() const;
    bool CanClaim(int currentDay) const { return !IsCollected() && currentDay >= Day(); }

private:
    void Start() override;

    void RefreshUI();
    void OnReset();
    void OnCollect(int claimedDay);
    void GiveReward() const;
    void MarkAsCollected();
    static void GivePressureWasherLevels(int levelCount);
    static void GiveHoseLevels(int levelCount);

    Ref<DailyLoginRewardManager> manager_;
};

}  // namespace sudsway::events
