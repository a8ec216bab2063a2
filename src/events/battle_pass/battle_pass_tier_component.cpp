/*
 * Binds a card to its tier through the tier's events. The collect button only tells the tier that
 * it is collected, and the event that comes back makes the card send off the reward and change its
 * look. A claim at the end of the season therefore pays in the same way as a tap, without the
 * button.
 */
#include "events/battle_pass/battle_pass_tier_component.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "events/battle_pass/battle_pass_name.h"
#include "meta/hud/ui.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tooltip.h"

namespace sudsway::events {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kFlyingIconScale = 1.5f;

void SetPoppedIn(Node& part, bool shown) {
    // A reached tier is unlocked again in every frame of the climb, which must not restart the pop.
    if (shown && part.activeSelf()) return;
    // A pop still running would go on scaling the part after it is reset to 0.
    KillTweens(part);
    part.SetLocalScale(0).SetActive(shown);
    if (shown) TweenScale(part, 1, kPopSeconds).SetEase(Ease::OutBack);
}

// Handed to Move as a callback, so Collect itself neither plays the sound nor pays.
void Pay(const meta::Reward& reward) {
    core::AudioManager::Play(&core::AudioManager::collectBattlePassReward);
    reward.Execute();
}

}  // namespace

void BattlePassTierComponent::Initialize(IBattlePassTier& tier) {
    tier_ = &tier;
    // The card holds its own reward because Collect sets its End, while the tier gives out only a
    // const reference.
    reward_ = tier.TierReward();
    tooltipTrigger_ = node().GetInChildren<Tooltip>();
    ShowReward();

    tier.OnTierUnlocked.Subscribe(this, &BattlePassTierComponent::OnTierUnlocked);
    tier.OnTierRewardCollected.Subscribe(this, &BattlePassTierComponent::Collect);
    collectButton->OnClick.Subscribe(this, [this] { tier_->CollectReward(); });

    // Not left to Awake: a card of a hidden pass wakes long after this, or never.
    SetCollectable(false);
    SetCollected(false);
    // A state the tier already had raises no event here, so it is shown by hand. This changes only
    // the look, and a tier collected earlier is not paid again.
    if (tier.State() == BattlePassTierState::collected) SetCollected(true);
    if (tier.State() == BattlePassTierState::collectable) SetCollectable(true);
}

void BattlePassTierComponent::ShowReward() {
    rewardComponent->Initialize(reward_.GetIcon(), reward_.Amount, reward_);
    const auto look =
        std::ranges::find(qualitySprites, tier_->RewardQuality(), &BattlePassTierComponentQualitySprite::quality);
    // A quality with no entry in the list gets an empty sprite.
    background->sprite = look != qualitySprites.end() ? look->sprite : Sprite{};

    // A title takes the place of the reward component's own text, so one of the two shows.
    const bool titled = !reward_.Title.empty();
    title->text = reward_.Title;
    title->node().SetActive(titled);
    rewardComponent->IsTextShow(!titled);
}

void BattlePassTierComponent::SetCollectable(bool isCollectable) {
    tooltipTrigger_->SetText(isCollectable ? "You can collect this reward." : "");
    SetPoppedIn(collectButton->node(), isCollectable);
}

void BattlePassTierComponent::SetCollected(bool isCollected) {
    if (isCollected) tooltipTrigger_->SetText("You have already collected this reward.");
    SetPoppedIn(*checkmark, isCollected);
}

void BattlePassTierComponent::SetLocked(bool isLocked) {
    lockImage->SetActive(isLocked);
    // Unlocking removes only the lock. The tooltip and the checkmark stay as they are until the
    // tier's state is shown again.
    if (!isLocked) return;
    tooltipTrigger_->SetText(fmt::format("Activate {} to be able to earn this reward!", kBattlePassName));
    checkmark->SetActive(false);
}

void BattlePassTierComponent::Collect() {
    reward_.End = meta::UI::GetMoneyBar();
    reward_.Move(node().position(), kFlyingIconScale, Pay);
    // This has to come before SetCollected, because it clears the tooltip that SetCollected then
    // writes.
    SetCollectable(false);
    SetCollected(true);
}

}  // namespace sudsway::events
