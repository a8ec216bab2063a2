/*
 * Wears a pile down under the water, then opens its chest and pays the reward. Hit gathers the
 * washed amount, flattens the heap by the share that is left and calls Open once the pile counts
 * as clean. Open clears the way at once but leaves the payment and the chest's vanishing to
 * timers. The reward is therefore noted as owed, and either the timer or OnDisable pays it,
 * whichever comes first.
 */
#include "level/ending/end_dirt.h"

#include "core/audio/audio_manager.h"
#include "core/extensions.h"
#include "core/flow/level_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "events/battle_pass/battle_pass_button.h"
#include "meta/feedback/floating_text.h"
#include "meta/hud/ui.h"
#include "meta/rewards/reward.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

using core::PlayerData;
using core::RemoteVariables;

constexpr float kPayDelay = 0.8f;
constexpr float kVanishDelay = 1.2f;

void SendChestToPass(Vec3 worldPosition) {
    const meta::Reward chest{.Type = meta::RewardType::Chest, .Amount = 1, .End = meta::UI::GetBattlePassButton()};
    chest.Move(Vec3{core::Extensions::WorldToCanvasPosition(worldPosition), 0}, 1, [](const meta::Reward& arrived) {
        core::AudioManager::Play(&core::AudioManager::collectItem);
        arrived.Execute();
    });
}

}  // namespace

void EndDirt::SetAmount(int amount) {
    Count = static_cast<float>(amount);
    if (RemoteVariables::level_end_difficulty_system_active()) {
        // The extra grows with the amount itself: 100 with an increase of 0.1 and 5 washed cars
        // becomes 150.
        Count += RemoteVariables::level_end_difficulty_increase_per_car_washed() *
                 static_cast<float>(PlayerData::WashedCarCount()) * Count;
    }
    ShowCount();
}

void EndDirt::Start() {
    cleanAudio_ = node().Require<AudioSource>();
    ShowCount();
    if (RemoteVariables::level_end_difficulty_system_active()) {
        dirtMesh->material.color = core::LevelManager::GetSelectedMaterialInfo(PlayerData::WashedCarCount()).DirtColor;
    }
}

void EndDirt::Hit(float hitPower, runner::HoseWater*) {
    if (holds) return;
    CleanCount_ += RemoteVariables::ending_power_multiplier() * hitPower *
                   static_cast<float>(PlayerData::EndingFastForwardMultiplier());
    Node& heap = dirtMesh->node();
    // With 20 of 50 washed away, the heap keeps 0.6 of its height. A Count of 0 gives 0 without a
    // division.
    const float left = Count > 0 ? Clamp01((Count - CleanCount_) / Count) : 0;
    heap.SetLocalScale({heap.localScale().x, left, heap.localScale().z});
    // A pile is clean with 1 or less left, so it opens before the height reaches 0. The exchange
    // keeps further hits from opening it again.
    if (IsClean() && !std::exchange(isOpen_, true)) Open();

    isCleaning_ = true;
    // The flag is set before this, and a sound that is playing already has its sequence, so
    // repeated hits just keep it going.
    if (cleanAudio_ && !cleanAudio_->isPlaying()) StartSequence(SoundWhileHit());
    ShowCount();
}

/// A sequence and not a LateUpdate, because a runway has a hundred piles and one is being hit.
Sequence EndDirt::SoundWhileHit() {
    cleanAudio_->Play();
    do {
        co_await EndOfFrame();
    } while (std::exchange(isCleaning_, false));
    cleanAudio_->Stop();
}

void EndDirt::ShowCount() {
    const int shown = RoundToInt(Count - CleanCount_);
    // The text is rewritten only when the rounded number changes. The empty start value makes the
    // first call write it.
    if (std::exchange(previousDirtCount_, shown) != shown) txtCount->text = std::to_string(shown);
}

void EndDirt::Open() {
    txtCount->node().SetActive(false);
    dirtMesh->node().SetActive(false);
    // Without this the emptied pile would still stand in the character's way.
    node().Require<Collider>().SetEnabled(false);

    chest->SetEnabled(true);
    chest->SetTrigger("Open");
    if (openEffect) Instantiate(openEffect, &node());
    if (events::IsBattlePassAvailable()) SendChestToPass(chest->node().position());
    owesReward_ = true;
    Invoke(kPayDelay, [this] { PayChest(); });
    Invoke(kVanishDelay, [this] {
        Node& box = chest->node();
        TweenScale(box, 0, 0.3f).SetEase(Ease::OutBack).OnComplete([&box] { box.SetActive(false); });
    });
}

void EndDirt::PayChest() {
    // Clearing the flag as it is read keeps the timer and OnDisable from both paying, and a pile
    // that was never opened pays nothing.
    if (!std::exchange(owesReward_, false)) return;
    PlayerData::AddMoney(moneyReward, "ending_chest");
    // When OnDisable pays, the money is still added, but no text rises from a pile that is going
    // away.
    if (isActiveAndEnabled())
        meta::FloatingTextGenerator::GenerateAtWorldPosition(meta::MoneyGainText(moneyReward), chest->node().position(),
                                                             1);
}

}  // namespace sudsway::level
