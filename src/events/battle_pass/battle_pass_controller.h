#pragma once

#include "core/save/saved_value.h"
#include "platform/scene/component.h"
#include "platform/text/date_time.h"

namespace sudsway::events {

class BattlePassTierContainer;

/// Runs the passes' monthly season on the server's clock, and claims and resets them when it is over.
class BattlePassController final : public Component {
public:
    using OnBattlePassFinished = Event<>;
    using OnBattlePassButtonClicked = Event<>;
    using OnBattlePassButtonClosed = Event<>;
    using OnBattlePassReset = Event<>;
    using OnBattlePassTimerStarted = Event<>;

    static constexpr std::string_view BATTLE_PASS_END_DATE_KEY = "BattlePassEndDate";
    /// Set with the next season's end, and cleared once the season that ended is claimed. Until then the claim is
    /// offered again at each look for the season's end.
    static constexpr core::SavedBool ClaimPending{"BattlePassClaimPending"};
    static inline StaticRef<BattlePassController> Instance;

    Ref<BattlePassTierContainer> freeBP, paidBP, subscriptionBP;
    Ref<Text> timerText;
    Ref<Node> timerBattlePass;
    /// Offers the finished season's rewards.
    Ref<Node> claimBattlePassUI;

    OnBattlePassFinished onBattlePassFinished;
    /// The popup is about to open. Only then is the season's end looked for.
    OnBattlePassButtonClicked onBattlePassButtonClicked;
    OnBattlePassButtonClosed onBattlePassButtonClosed;
    OnBattlePassReset onBattlePassReset;
    OnBattlePassTimerStarted onBattlePassTimerStarted;

    /// The season's end. When none is saved, or it does not parse, the season ends with this month.
    static DateTime nextBattlePassTime();
    static void SetNextBattlePassTime(DateTime end);
    static void SetEndTimeBattlePass();

    void InvokeOnBattlePassButtonClicked() const { onBattlePassButtonClicked.Raise(); }
    void InvokeOnBattlePassButtonClosed() const { onBattlePassButtonClosed.Raise(); }
    void InvokeOnBattlePassFinished() const { onBattlePassFinished.Raise(); }
    void InvokeOnBattlePassTimerStarted() const { onBattlePassTimerStarted.Raise(); }

    /// Sets the next season's end and offers the claim. Until that is taken, the tiers and the chests carry on.
    void BattlePassFinished();
    void ClaimBattlePassRewards();
    void UpdateTimerTextAtStart();

    bool IsPaidBPPurchased() const;
    bool IsSubscriptionBPPurchased() const;

private:
    /// Ahead of the countdown, which listens to it.
    int executionOrder() const override { return -1; }
    void Awake() override;
    void Start() override;

    void IsBattlePassFinished();
    void OpenClaimButtonBattlePassUI();
    void ResetBattlePassSubscription();
    void ClaimAllCollectableRewards();
    static void ClaimAllRewardsForPass(BattlePassTierContainer& view);
    /// The paid pass while it is owned, and otherwise the subscription.
    void ShowPremiumView();
};

/// Counts the season's last hour down in seconds, on the text of its node.
class TimeCounterBattlePass final : public Component {
public:
    void CheckBattlePassCloseToFinish();
    void CloseTimeCounterNumerator() { countdown_.Stop(); }

private:
    void Awake() override;

    Sequence CountdownTimer();

    TimeSpan remainingTime_;
    Ref<Text> timerText_;
    SequenceHandle countdown_;
};

}  // namespace sudsway::events
