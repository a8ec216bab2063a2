#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/collectables/collectable.h"
#include "level/ending/dirt_ending.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/app.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/forward_movement.h"
#include "runner/player/input_movement.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

using core::AnalyticsExtension;
using core::AudioManager;
using core::PlayerData;
namespace tag = core::tag;

/// An obstacle that has been hit more often than this gives way.
constexpr int kObstacleContactsEndured = 2;
constexpr float kOilSpeed = 2;

void PassCheckpoint(Collider& line) {
    line.SetEnabled(false);
    const int id = line.node().Require<level::EndCheckpoint>().id;
    if (PlayerData::EndCheckpointCount() < id) PlayerData::EndCheckpointCount.Set(id);
}

}  // namespace

// One collider may answer several of these tests, and then each branch runs, in this order.
void PlayerController::OnTriggerEnter(Collider& other) {
    Node& touched = other.node();
    if (auto* collectable = touched.Get<level::Collectable>()) {
        core::CustomHapticManager::PlayBasic();
        collectable->Collect();
    }
    if (touched.tag == tag::kWashingEnterTrigger) Guarded("entering a dirt area", [&] { EnterWashing(other); });
    if (touched.tag == tag::kWashingExitTrigger) Guarded("leaving a dirt area", [&] { ExitWashing(other); });
    if (touched.tag == tag::kFinish && state_ != PlayerState::finishRunning) CrossFinish();
    if (touched.layer() == core::layer::kObstacle || touched.tag == tag::kObstacle) HitObstacle(touched);
    if (touched.tag == tag::kWaterOffTrigger) OnWaterOffTriggerHit.Raise();
    if (const auto* pile = touched.Get<level::EndDirt>()) StopAtPile(other, *pile);
    if (touched.tag == tag::kCarEnterTrigger) ReachCar(other);
    if (touched.tag == tag::kEndCheckpoint) PassCheckpoint(other);
}

void PlayerController::OnTriggerStay(Collider& other) {
    if (other.node().tag == tag::kOilZone) {
        InputMovement::SetSteering(kHeavySteering);
        forwardMovement->speedZoneSpeed = kOilSpeed;
    }
}

void PlayerController::OnTriggerExit(Collider& other) {
    if (other.node().tag == tag::kOilZone) {
        InputMovement::SetSteering(kDefaultSteering);
        forwardMovement->speedZoneSpeed = 0;
    }
}

void PlayerController::EnterWashing(Collider& trigger) {
    trigger.SetEnabled(false);
    ActivateWasher();
    sideMovement->SetWashingLimits();
    SetState(PlayerState::washing);
    LeftHand->SetActive(false);
    TurnRightHandTo(*rightHandWashingPositionAndRotation);
    InputMovement::instance->Reset();
}

void PlayerController::ExitWashing(Collider& trigger) {
    trigger.SetEnabled(false);
    ActivateHose();
    sideMovement->SetDefaultLimits();
    OnDirtAreaCompleted.Raise(nullptr);
    SetState(PlayerState::running);
    LeftHand->SetActive(true);
    TurnRightHandTo(*rightHandMovingPositionAndRotation);
    App::Current().targetFrameRate = core::kTargetFrameRate;
    AudioManager::Play(&AudioManager::washingExit);
}

void PlayerController::CrossFinish() {
    AnalyticsExtension::LogCustomEvent("level_end_started");
    SetState(PlayerState::finishRunning);
    OnEndingStarted.Raise();
}

void PlayerController::HitObstacle(Node& obstacle) {
    auto contacts = std::ranges::find(hitObstacles_, Ref<Node>(obstacle), &ObstacleContacts::obstacle);
    if (contacts == hitObstacles_.end()) contacts = hitObstacles_.insert(contacts, {obstacle});
    if (++contacts->count > kObstacleContactsEndured) {
        TweenScale(obstacle, 0, 0.3f).SetEase(Ease::InBack);
        hitObstacles_.erase(contacts);
    }
    JumpBack();
}

void PlayerController::StopAtPile(Collider& collider, const level::EndDirt& pile) {
    // Between two lanes the character touches two piles in one step, and the level must end once.
    if (state_ == PlayerState::ending) return;
    collider.SetEnabled(false);
    forwardMovement->speed = forwardMovement->speedZoneSpeed = sideMovement->speed = 0;
    OnEndDirtHit.Raise();
    SetState(PlayerState::ending);
    AudioManager::Play(&AudioManager::victory);
    finishParticles->Play();
    OnEndingFinishReached.Raise(&pile.node());
    AnalyticsExtension::LogScoreReached(RoundToInt(pile.Count));
    core::GameManager::LevelCompleted();
}

void PlayerController::ReachCar(Collider& trigger) {
    trigger.SetEnabled(false);
    node().SetLocalX(0);
    SetCarWashing();
    AnalyticsExtension::LogCustomEvent("car_wash_reached", PlayerData::CurrentLevel(),
                                       sdk::Params::New().Set("car_id", PlayerData::WashedCarCount()));
    trigger.node().Require<Collider>().SetEnabled(false);
}

}  // namespace sudsway::runner
