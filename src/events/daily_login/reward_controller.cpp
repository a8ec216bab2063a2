/*
 * Shows one day's reward and pays it when the manager announces a claim. Start subscribes to the
 * manager's three events; from then on RefreshUI redraws the slot from the streak's day and the
 * saved mark, and OnCollect pays, marks the day and, for money, turns on the coins. What the
 * amount buys is decided by the day number alone, through GiftOf, for both the label and the
 * payment.
 */
#include "events/daily_login/reward_controller.h"

#include "core/save/player_data.h"
#include "events/daily_login/daily_login_reward_manager.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/log.h"
#include "platform/storage/prefs_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

using core::PlayerData;

enum class Gift { Money, WasherLevels, Tickets, HoseLevels };

constexpr float kWasherPictureScale = 1.6f, kHosePictureScale = 0.28f;

// Days 1, 5 and 7 fall through to money, as would a day outside the calendar.
Gift GiftOf(int day) {
    switch (day) {
        case 2: return Gift::WasherLevels;
        case 3:
        case 6: return Gift::Tickets;
        case 4: return Gift::HoseLevels;
        default: return Gift::Money;
    }
}

}  // namespace

std::string RewardController::RewardKey() const {
    return DailyLoginRewardManager::GetRewardKey(Day());
}

bool RewardController::IsCollected() const {
    return DailyLoginRewardManager::IsRewardCollected(Day());
}

void RewardController::Start() {
    // Returning before the subscriptions keeps the handlers from running without a reward or a
    // manager, both of which they use unchecked.
    if (!dailyReward || !DailyLoginRewardManager::Instance) {
        Log::Warning("The daily login's slot {} has no reward or no manager.", node().name);
        return;
    }
    if (!backgroundImage) backgroundImage = node().Get<Image>();
    manager_ = *DailyLoginRewardManager::Instance;
    manager_->OnUIUpdateRequired.Subscribe(this, &RewardController::RefreshUI);
    manager_->OnRewardsReset.Subscribe(this, &RewardController::OnReset);
    manager_->OnRewardCollected.Subscribe(this, &RewardController::OnCollect);
    RefreshUI();
}

void RewardController::RefreshUI() {
    const DailyReward& reward = *dailyReward;
    const Gift gift = GiftOf(reward.day);
    // An amount of 2 reads "+2 LEVEL" for the washer and the hose, and plain "2" for money and
    // tickets.
    const bool levels = gift == Gift::WasherLevels || gift == Gift::HoseLevels;
    rewardAmountText->text =
        levels ? fmt::format("+{} LEVEL", reward.rewardAmount) : std::to_string(reward.rewardAmount);
    dayText->text = fmt::format("Day {0}", reward.day);

    rewardImage->sprite = reward.rewardSprite;
    rewardImage->rect().SetSizeDelta(reward.rewardSprite.NaturalSize());
    if (levels) rewardImage->node().SetLocalScale(gift == Gift::WasherLevels ? kWasherPictureScale : kHosePictureScale);

    // The background follows the streak and not the payment: on day 3, slots 1 to 3 use the
    // collected one even if unclaimed. The tick is what shows that a day was paid.
    backgroundImage->sprite =
        manager_->CurrentDay() < reward.day ? reward.backgroundSprite : reward.collectedBackgroundSprite;
    lockedIconImage->node().SetActive(IsCollected());
}

void RewardController::OnReset() {
    lockedIconImage->node().SetActive(false);
}

void RewardController::OnCollect(int claimedDay) {
    // The event carries the streak's day, so a claim on day 4 is answered by slots 1 to 4, and
    // those already paid stop at the next check.
    if (claimedDay < Day()) return;
    if (IsCollected()) {
        Log::Warning("The reward of day {} has been collected already.", Day());
        return;
    }
    GiveReward();
    MarkAsCollected();
    if (GiftOf(Day()) != Gift::Money) return;
    for (const Ref<Node>& icon : moneyIconObjects) icon->SetActive(true);
}

void RewardController::GiveReward() const {
    const int amount = dailyReward->rewardAmount;
    switch (GiftOf(Day())) {
        case Gift::Money: PlayerData::AddMoney(static_cast<float>(amount), "daily_login"); break;
        case Gift::WasherLevels: GivePressureWasherLevels(amount); break;
        case Gift::Tickets: PlayerData::SkipTickets().Add(static_cast<float>(amount)); break;
        case Gift::HoseLevels: GiveHoseLevels(amount); break;
    }
    // The panel's money text does not follow the balance by itself, so it is refreshed after the
    // gift has been added.
    manager_->UpdateCurrentMoney();
}

void RewardController::GivePressureWasherLevels(int levelCount) {
    PlayerData::PressureWasherUpgradeLevel.Add(levelCount);
    // The notice comes after the level is raised, so that whoever answers it can read the new one.
    meta::PressureWasherUpgrade::NotifyUpgraded();
}

void RewardController::GiveHoseLevels(int levelCount) {
    PlayerData::HoseSkinLevel.Add(levelCount);
    meta::HoseUpgrade::NotifyUpgraded();
}

void RewardController::MarkAsCollected() {
    PrefsStore::SetInt(RewardKey(), 1);
    // One flush for the reward and its mark, so that a crash cannot come between them.
    PrefsStore::Flush();
    lockedIconImage->node().SetActive(true);
}

}  // namespace sudsway::events
