/*
 * A click on the pass button raises an event whose handler compares the saved end of the season
 * with the clock. A season that is over gets a new end and a pending claim, and the claim panel
 * opens. Taking the claim raises the finished event, whose handler collects the reached tiers,
 * resets the passes and clears the pending mark, in that order. The countdown component listens to
 * the same click and can end the season itself when the last hour runs out.
 */
#include "events/battle_pass/battle_pass_controller.h"

#include <fmt/core.h>

#include "core/tamber_time.h"
#include "events/battle_pass/battle_pass_tier_container.h"
#include "platform/storage/prefs_store.h"
#include "platform/ui/text.h"

namespace sudsway::events {
namespace {

using core::TamberTime;

std::optional<DateTime> SavedEnd() {
    return TryParseUtc(PrefsStore::GetString(BattlePassController::BATTLE_PASS_END_DATE_KEY));
}

}  // namespace

DateTime BattlePassController::nextBattlePassTime() {
    return SavedEnd().value_or(TamberTime::EndTimeForMonth());
}

void BattlePassController::SetNextBattlePassTime(DateTime end) {
    PrefsStore::SetString(BATTLE_PASS_END_DATE_KEY, FormatRoundTrip(end));
    PrefsStore::Flush();
}

void BattlePassController::SetEndTimeBattlePass() {
    SetNextBattlePassTime(TamberTime::EndTimeForMonth());
}

void BattlePassController::Awake() {
    if (!Instance) Instance = this;
    ShowPremiumView();

    // Here rather than in Start, because the popup queue may announce the popup before that.
    onBattlePassFinished.Subscribe(this, &BattlePassController::ResetBattlePassSubscription);
    onBattlePassButtonClicked.Subscribe(this, &BattlePassController::IsBattlePassFinished);
    onBattlePassButtonClicked.Subscribe(this, &BattlePassController::UpdateTimerTextAtStart);
}

void BattlePassController::Start() {
    // Fixes the end in storage. The fallback in nextBattlePassTime is worked out anew at each
    // call, so it would move on with the month and the season would not be seen to end.
    if (!SavedEnd()) SetEndTimeBattlePass();
    UpdateTimerTextAtStart();
}

void BattlePassController::ShowPremiumView() {
    const bool paid = IsPaidBPPurchased();
    paidBP->node().SetActive(paid);
    subscriptionBP->node().SetActive(!paid);
    timerBattlePass->SetActive(true);
}

bool BattlePassController::IsPaidBPPurchased() const {
    return paidBP->GetActiveBattlePass().PurchaseStatus();
}

bool BattlePassController::IsSubscriptionBPPurchased() const {
    return subscriptionBP->GetActiveBattlePass().PurchaseStatus();
}

void BattlePassController::UpdateTimerTextAtStart() {
    timerText->text = TamberTime::GetFormattedTimeUntil(nextBattlePassTime());
}

// Either ends the season or, when an earlier claim was left untaken, offers it again.
void BattlePassController::IsBattlePassFinished() {
    if (TamberTime::NowTime(false) > nextBattlePassTime()) {
        BattlePassFinished();
    } else if (ClaimPending()) {
        OpenClaimButtonBattlePassUI();
    }
}

void BattlePassController::BattlePassFinished() {
    // Saved in one flush with the new end, so that the season that ended is never left unclaimed.
    ClaimPending.Set(true);
    SetEndTimeBattlePass();
    OpenClaimButtonBattlePassUI();
}

void BattlePassController::OpenClaimButtonBattlePassUI() {
    claimBattlePassUI->SetActive(true);
}

void BattlePassController::ClaimBattlePassRewards() {
    InvokeOnBattlePassFinished();
    claimBattlePassUI->SetActive(false);
}

// Claiming comes first because it reads the purchases and the experience of the passes that are
// then reset.
void BattlePassController::ResetBattlePassSubscription() {
    ClaimAllCollectableRewards();
    if (IsPaidBPPurchased()) {
        paidBP->ResetSubscriptionBattlePass();
        subscriptionBP->Initialize();
        ShowPremiumView();
    } else {
        subscriptionBP->ResetSubscriptionBattlePass();
    }
    freeBP->ResetSubscriptionBattlePass();
    ClaimPending.Set(false);
    onBattlePassReset.Raise();
}

void BattlePassController::ClaimAllCollectableRewards() {
    // At most one premium pass is claimed, and the paid one goes first. The free pass is claimed
    // whatever was bought.
    if (IsPaidBPPurchased()) {
        ClaimAllRewardsForPass(*paidBP);
    } else if (IsSubscriptionBPPurchased()) {
        ClaimAllRewardsForPass(*subscriptionBP);
    }
    ClaimAllRewardsForPass(*freeBP);
}

void BattlePassController::ClaimAllRewardsForPass(BattlePassTierContainer& view) {
    const BattlePass& pass = view.GetActiveBattlePass();
    const auto xp = static_cast<float>(pass.Experience());
    // Goes by experience and not by the collectable state, so a reached tier that no check has
    // unlocked yet is collected too. With thresholds of 10, 30 and 60 and 35 experience, the first
    // two are collected unless they already were, and the third is left.
    for (BattlePassTier& tier : pass.Tiers().Datas()) {
        if (xp >= tier.TotalRequiredXp() && tier.State() != BattlePassTierState::collected) tier.CollectReward();
    }
}

void TimeCounterBattlePass::Awake() {
    timerText_ = node().Require<Text>();
    BattlePassController& controller = *BattlePassController::Instance;
    controller.onBattlePassButtonClicked.Subscribe(this, &TimeCounterBattlePass::CheckBattlePassCloseToFinish);
    controller.onBattlePassButtonClosed.Subscribe(this, &TimeCounterBattlePass::CloseTimeCounterNumerator);
}

void TimeCounterBattlePass::CheckBattlePassCloseToFinish() {
    remainingTime_ = BattlePassController::nextBattlePassTime() - TamberTime::NowTime(false);
    // The countdown's text has minutes and seconds but no hours, so it starts only below one hour.
    if (remainingTime_ >= TimeSpan::FromHours(1)) return;
    // Two countdowns at once would both take seconds off remainingTime_, and the text would run at
    // double speed.
    CloseTimeCounterNumerator();
    countdown_ = StartSequence(CountdownTimer());
}

Sequence TimeCounterBattlePass::CountdownTimer() {
    // A season that is already over is left to the controller's own check on the click, so this
    // does not finish it a second time.
    if (remainingTime_ <= TimeSpan()) co_return;
    while (remainingTime_ > TimeSpan()) {
        timerText_->text = fmt::format("{0:02}:{1:02}", remainingTime_.minutes(), remainingTime_.seconds());
        co_await Seconds(1);
        remainingTime_ = remainingTime_ - TimeSpan::FromSeconds(1);
    }
    timerText_->text = "00:00";
    // The controller may have gone during the waits above.
    if (!BattlePassController::Instance) co_return;
    BattlePassController::Instance->BattlePassFinished();
    BattlePassController::Instance->UpdateTimerTextAtStart();
}

}  // namespace sudsway::events
