/*
 * Wears a fire or ice obstacle down and pays for it. Start picks the look that matches the record
 * and fills the count; each hit then lowers the count and hands the look the share that is left.
 * Once the count is used up, a further hit opens the way and pays.
 */
#include "level/obstacles/targetable_obstacle.h"

#include "core/audio/audio_manager.h"
#include "core/save/player_data.h"
#include "level/behaviours/moving_object.h"
#include "meta/feedback/floating_text.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"

namespace sudsway::level {
namespace {

constexpr float kDefaultCount = 30;
constexpr float kReward = 10;

}  // namespace

void IceObstacleObject::Clear(float remaining) {
    if (!spillParticles->isPlaying()) spillParticles->Play();
    // Hit stops calling Clear once the count is used up, so the break below plays once.
    if (remaining > 0) return;
    spillParticles->Stop();
    breakParticles->Play();
    iceObject->SetActive(false);
    core::AudioManager::Play(&core::AudioManager::IceBreak);
}

void TargetableObstacle::Start() {
    const auto& record = node().Require<TargetableObstacleData>();
    const auto match = std::ranges::find(obstacleObjects, record.ObstacleObjectType,
                                         [](const auto& look) { return look->obstacleObjectType; });
    activeObstacleObject_ = match == obstacleObjects.end() ? obstacleObjects.front() : *match;
    activeObstacleObject_->node().SetActive(true);
    // The default also keeps max_ above 0, as Hit divides by it.
    count_ = max_ = record.Count > 0 ? record.Count : kDefaultCount;
}

void TargetableObstacle::Hit(float hitPower, runner::HoseWater*) {
    if (!enabled() || !activeObstacleObject_) return;
    if (count_ > 0) {
        activeObstacleObject_->hitAudio.MarkHit();
        node().Require<MovingObject>().Release();
        // From 30, three hits of 10 give shares of about 0.67, 0.33 and 0, and a fourth goes on to
        // the reward.
        count_ -= hitPower;
        activeObstacleObject_->Clear(count_ / max_);
        return;
    }

    node().Require<Collider>().SetEnabled(false);
    // Makes the check at the top turn later hits away, so the money is paid once.
    SetEnabled(false);
    core::PlayerData::AddMoney(kReward, "flame_stopped");
    meta::FloatingTextGenerator::GenerateAtWorldPosition("+10", node().position(), 2);
}

}  // namespace sudsway::level
