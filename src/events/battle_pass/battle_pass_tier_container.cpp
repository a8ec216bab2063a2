/*
 * Builds a battle pass's column of tier cards and moves it as experience comes in. Initialize
 * loads the pass, makes the cards and, on a controlling view, hands the pass to the readouts.
 * After that, progress goes through UpdateProgressAnim, whose climb feeds intermediate values to
 * ShowExperience. Saving and clearing leave the view's own pass alone until it has been
 * initialised.
 */
#include "events/battle_pass/battle_pass_tier_container.h"

#include "events/battle_pass/battle_pass_button.h"
#include "platform/log.h"

namespace sudsway::events {
namespace {

constexpr float kClimbSeconds = 1;
constexpr float kResetSeconds = 0.5f;

}  // namespace

void BattlePassTierContainer::Initialize() {
    // The flag is set before the work starts, so a call to GetActiveBattlePass during setup
    // returns the pass and does not begin again.
    if (std::exchange(initialized_, true)) {
        Log::Info("Battle pass already initialized, skipping.");
        return;
    }
    tiers.Initialize();
    activeBattlePass_.Initialize(battlePassId, tiers);
    activeBattlePass_.SetProductId(ProductId);
    activeBattlePass_.SetType(PassType);
    activeBattlePass_.Activate();
    CreateCards();
    for (const auto& child : childPasses) child->Initialize();
    if (!ControllerPass) return;

    battlePassProgress->Initialize(activeBattlePass_);
    battlePassInfo->Initialize(activeBattlePass_);
    battlePassButton->Initialize(activeBattlePass_);
    platform::StartSequence(*this, ResetScrollPosition());
}

void BattlePassTierContainer::CreateCards() {
    // A free pass is never locked; the others are locked if they are not purchased when the cards
    // are made.
    const bool locked = PassType != BattlePassType::Free && !activeBattlePass_.PurchaseStatus();
    float total = 0;
    for (BattlePassTier& tier : tiers.Datas()) {
        // Totals are cumulative: tiers that need 100, 150 and 200 get 100, 250 and 450.
        total += tier.RequiredXp();
        tier.SetTotalRequiredXp(total);
        BattlePassTierComponent& item = card.Instantiate(&node());
        item.Initialize(tier);
        item.SetLocked(locked);
        item.CheckTierProgress(activeBattlePass_.CurrentXp());
        tierItems_.emplace_back(item);
    }
}

Sequence BattlePassTierContainer::ResetScrollPosition() {
    co_await NextFrame();
    battlePassScroll->SetNormalizedPosition({0, 1});
}

BattlePass& BattlePassTierContainer::GetActiveBattlePass() {
    if (!initialized_) Initialize();
    return activeBattlePass_;
}

void BattlePassTierContainer::OnDestroy() {
    if (initialized_) activeBattlePass_.Clear();
}

void BattlePassTierContainer::UpdateProgress() {
    for (const auto& child : childPasses) child->UpdateProgress();
    UpdateProgressAnim(kClimbSeconds);
}

void BattlePassTierContainer::UpdateProgressAnim(float duration) {
    const BattlePass& pass = GetActiveBattlePass();
    const auto reached = static_cast<float>(pass.Experience());

    KillTweens(*battlePassScroll);
    // The position runs against the progress: a completed share of 0.25 scrolls to 0.75, and a
    // full one to 0.
    TweenScroll(*battlePassScroll, {0, 1 - tiers.CompletePercentByTier(reached)}, duration).SetEase(Ease::InOutSine);

    // A climb that outlived the season's reset would unlock the old season's tiers a second time.
    climb_.Kill();
    // The target is captured by value, so experience earned during the climb needs another call to
    // be shown.
    climb_ = TweenFloat(*this, pass.LastDisplayedXp(), reached, duration, [this](float xp) { ShowExperience(xp); })
                 .SetEase(Ease::InOutSine)
                 .OnComplete(this, [this, reached] { ShowExperience(reached); });
}

void BattlePassTierContainer::ShowExperience(float xp) {
    // The pass goes first, because the cards are checked against its CurrentXp.
    activeBattlePass_.UpdateProgress(xp);
    RefreshReadouts();
    for (const auto& item : tierItems_) item->CheckTierProgress(activeBattlePass_.CurrentXp());
}

void BattlePassTierContainer::RefreshReadouts() {
    if (!ControllerPass) return;
    battlePassProgress->UpdateProgress();
    battlePassInfo->UpdateProgress();
}

void BattlePassTierContainer::SaveProgress() {
    if (initialized_) activeBattlePass_.SaveProgress();
    for (const auto& child : childPasses) {
        if (child) child->SaveProgress();
    }
}

void BattlePassTierContainer::ResetSubscriptionBattlePass() {
    if (!initialized_) return;
    activeBattlePass_.Currency().Set(0);
    activeBattlePass_.ResetSubscriptionProgress();
    // The target is read from the pass at the moment of this call, so both resets have to come
    // before it.
    UpdateProgressAnim(kResetSeconds);
    for (const auto& item : tierItems_) {
        item->SetCollectable(false);
        item->SetCollected(false);
        item->SetLocked(PassType != BattlePassType::Free);
    }
    RefreshReadouts();
    Log::Info("Subscription Battle Pass UI has been reset!");
}

}  // namespace sudsway::events
