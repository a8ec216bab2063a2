/*
 * Offers boosters for a video, counts down their timed unlocks and uses those that are already
 * unlocked. AbilityWidget holds the common path: a saved unlock or a claimed reward starts the
 * AbilityTimer and uses the data, and the end of the timer stops the data again. AbilityButton
 * adds the video offer, while AbilityContainer stays out of sight until it has a timer to show.
 */
#include "runner/abilities/ability_widgets.h"

#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "platform/scene/timer.h"
#include "platform/text/countdown.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::runner {
namespace {

using meta::RewardType;

constexpr float kCardScale = 1.25f;
constexpr float kCardPopSeconds = 0.1f;

}  // namespace

void AbilityTimer::Play(float totalDuration, float remainingDuration, std::function<void()> onComplete) {
    // Minutes may be added while a countdown runs; its old end must not strike in the middle of
    // the new one.
    timer_.Stop();
    node().SetActive(true);
    const auto show = [this, totalDuration, remainingDuration](float elapsed) {
        const float left = remainingDuration - elapsed;
        durationCounter->text = FormatCountdown(left);
        fillBar->fillAmount = totalDuration > 0 ? Clamp(left / totalDuration, 0.f, 1.f) : 0;
    };
    // Sets the text and the bar at once, before the timer first reports. With 700 of 1200 seconds
    // left the bar starts at about 0.58.
    show(0);
    timer_ = StartTimer(*this, remainingDuration, std::move(onComplete), show);
}

void AbilityTimer::Stop() {
    timer_.Stop();
    node().SetActive(false);
}

void AbilityWidget::OnUse() {
    // Further taps are ignored until the answer comes. The answer clears the flag even when the
    // video was not watched, so that the player can try again.
    if (std::exchange(videoPending_, true)) return;
    const std::string placement = data->Name + "_fromButton";
    const auto answer = [this, placement](bool watched) {
        videoPending_ = false;
        if (!watched) return;
        data->Use();
        core::AnalyticsExtension::LogRVWatched(placement);
    };
    ads::AdsManager::ShowRewarded(this, answer, ads::RewardedAdCategory::Booster, placement);
}

// Returns whether the booster is in use through an unlock. OnUsed is subscribed to before the data
// are used, so that Data_OnUsed also runs for this use and takes a permanently unlocked booster's
// widget away.
bool AbilityWidget::ApplyUnlocks() {
    data->OnUsed.SubscribeWhileEnabled(this, &AbilityWidget::Data_OnUsed);
    // Also while it is switched off, or minutes won after a video for the same booster would be lost.
    meta::Reward::OnRewardClaimed.Subscribe(this, &AbilityWidget::OnRewardClaimed);

    if (!data->PermanentlyUnlocked()) {
        if (!data->LimitedUnlockActive()) return false;
        StartAbilityTimer();
    }
    data->Use();
    return true;
}

void AbilityWidget::OnRewardClaimed(const meta::Reward& reward) {
    if (!IsUnlockedBy(reward.Type) || data->PermanentlyUnlocked()) return;
    // The minutes have to be saved first: the timer reads them, and Data_OnUsed would switch the
    // node off again if no unlock were running when the data are used.
    data->AddLimitedUnlock(reward.Amount);
    node().SetActive(true);
    StartAbilityTimer();
    data->Use();
}

void AbilityWidget::StartAbilityTimer() {
    // SetShown(false) may have left the layout transparent.
    layout->alpha = 1;
    const auto total = static_cast<float>(data->LimitedUnlockDuration());
    abilityTimer->Play(total, static_cast<float>(data->LimitedUnlockDurationLeft()), [this] {
        abilityTimer->Stop();
        data->Stop();
    });
}

void AbilityWidget::Data_OnUsed() {
    // The widget stays only to show a running countdown. After a use for one level, or with a
    // permanent unlock, it has nothing left to offer.
    if (data->PermanentlyUnlocked() || !data->LimitedUnlockActive()) node().SetActive(false);
}

void AbilityWidget::SetShown(bool shown) {
    layout->SetInteractive(shown);
    layout->alpha = shown ? 1 : 0;
}

void AbilityButton::Awake() {
    btn_ = node().GetInChildren<Button>();
    // Hidden by its alpha rather than switched off, because Start and the wait for a video still
    // have to run on this node.
    SetShown(false);
    if (data->type == AbilityType::tripleHose && !core::RemoteVariables::triple_water_active()) node().SetActive(false);
}

// An unlock comes first, then a booster already used in this level, which is started again without
// another video after a reload. Only when neither applies is the video offered, and only from the
// unlock level on.
void AbilityButton::Start() {
    if (ApplyUnlocks()) return;
    if (data->UsedInLevel) {
        data->Use();
    } else if (data->IsUnlocked()) {
        StartSequence(OfferWhenVideoIsReady());
    }
}

Sequence AbilityButton::OfferWhenVideoIsReady() {
    while (!ads::AdsManager::isRewardedAvailable()) co_await NextFrame();
    SetShown(true);
    // Taps are taken only from here on, when a video has been reported ready.
    btn_->OnClick.Subscribe(this, &AbilityButton::OnUse);
}

void AbilityButton::StartAbilityTimer() {
    // Ends a wait for a video that may still be running; it would bring the offer back beside the
    // countdown.
    StopAllSequences();
    buttonBase->SetActive(false);
    AbilityWidget::StartAbilityTimer();
}

bool AbilityButton::IsUnlockedBy(RewardType reward) const {
    return (reward == RewardType::Rainfall && data->type == AbilityType::rain) ||
           (reward == RewardType::DoubleWater && data->type == AbilityType::doubleHose);
}

void ExtraHoseAbilityButton::Data_OnUsed() {
    // Comes before the base call, which may switch this button off.
    enableAbilityOnUse->node().SetActive(true);
    AbilityButton::Data_OnUsed();
}

void AbilityContainer::Awake() {
    SetShown(false);
    // The card grows from nothing when its timer starts, up to kCardScale rather than 1.
    layout->node().SetLocalScale(0);
}

void AbilityContainer::StartAbilityTimer() {
    SetShown(true);
    TweenScale(layout->node(), kCardScale, kCardPopSeconds).SetEase(Ease::OutBack);
    AbilityWidget::StartAbilityTimer();
}

// Pairs each reward with the one booster it lengthens, as several cards may hear of the same
// claim.
bool AbilityContainer::IsUnlockedBy(RewardType reward) const {
    return (reward == RewardType::DoubleCleaningPoint && data->type == AbilityType::DoubleCleaningPoint) ||
           (reward == RewardType::DoubleRange && data->type == AbilityType::DoubleRange) ||
           (reward == RewardType::DoublePower && data->type == AbilityType::doublePower);
}

}  // namespace sudsway::runner
