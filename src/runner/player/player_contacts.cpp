/*
 * Decides what happens when the player's character touches something. OnTriggerEnter tests the
 * touched node's components, tag and layer and passes it to a handler, which may pay a bonus,
 * change the state or end the level. OnTriggerStay and OnTriggerExit look after zones, whose
 * effect lasts as long as the contact. Handlers share `state_` and the speed fields of the two
 * movement components, and several switch off the collider or gate first so that it counts once.
 * Other systems learn of contacts through PlayerController's static events.
 */
#include "ads/ads_manager.h"
#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/collectables/collectable.h"
#include "level/dirt/cleaning_text_generator.h"
#include "level/ending/dirt_ending.h"
#include "level/gates/bonus_gate.h"
#include "level/obstacles/fan.h"
#include "level/obstacles/floor_zones.h"
#include "level/relays/portal.h"
#include "level/station/pressure_washing_station.h"
#include "level/upgrade_gates/gate.h"
#include "meta/feedback/floating_text.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/app.h"
#include "platform/text/numbers.h"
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
/// After more covered gates than this, the player is told what to do with them.
constexpr int kCoveredGatesBeforeHint = 2;
constexpr float kGateMoneySeconds = 2;

// A gate still covered in dirt is used up as well, but gives no bonus and is never collected.
void PassBonusGate(level::BonusGate& gate) {
    gate.Disable();
    if (!gate.IsClean()) {
        PlayerData::DirtGateNotCleanedCount.Add(1);
        // The count is raised first, so the hint appears from the third missed gate on.
        if (PlayerData::DirtGateNotCleanedCount() > kCoveredGatesBeforeHint)
            level::CleaningTextGenerator::GenerateGateText();
        return AnalyticsExtension::LogCustomEvent("gate_failed");
    }

    const level::BonusData& bonus = gate.GetBonus();
    if (bonus.type == level::BonusType::money) {
        meta::FloatingTextGenerator::GenerateAt(FormatSignedWhole(bonus.amount), gate.node().position(), Space::Self,
                                                kGateMoneySeconds);
        PlayerData::AddMoney(bonus.amount, "from_gate");
    }
    AnalyticsExtension::LogCustomEvent("gate_unlocked");
    // Money has been paid above, yet its bonus is raised too, so listeners must not pay it again.
    PlayerController::OnBonusGateCollected.Raise(bonus);
    gate.Collect();
}

void PassCheckpoint(Collider& line) {
    line.SetEnabled(false);
    const int id = line.node().Require<level::EndCheckpoint>().id;
    // The stored checkpoint only rises: with 5 stored, crossing number 3 changes nothing.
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
    if (auto* gate = touched.Get<level::Gate>()) TouchGate(*gate);
    if (touched.tag == tag::kWashingEnterTrigger) Guarded("entering a dirt area", [&] { EnterWashing(other); });
    if (touched.tag == tag::kWashingExitTrigger) Guarded("leaving a dirt area", [&] { ExitWashing(other); });
    // The state check keeps a second finish collider from starting the ending twice.
    if (touched.tag == tag::kFinish && state_ != PlayerState::finishRunning) CrossFinish();
    if (touched.layer() == core::layer::kObstacle || touched.tag == tag::kObstacle) HitObstacle(touched);
    if (auto* station = touched.Get<level::PressureWashingStation>()) TakeWasher(other, *station);
    if (touched.tag == tag::kWaterOffTrigger) OnWaterOffTriggerHit.Raise();
    if (auto* gate = touched.Get<level::BonusGate>()) PassBonusGate(*gate);
    if (const auto* pile = touched.Get<level::EndDirt>()) StopAtPile(other, *pile);
    if (touched.tag == tag::kCarEnterTrigger) ReachCar(other);
    if (touched.tag == tag::kEndCheckpoint) PassCheckpoint(other);
    // The collider may sit on a part of the fan, so its parents are searched. A dirty fan does
    // nothing and stays unused, so it can still lift the character after it has been cleaned.
    if (auto* fan = touched.GetInParent<level::Fan>(); fan && fan->IsClean() && !fan->IsUsed()) {
        fan->Use();
        sideMovement->Jump();
    }
    if (auto* entrance = touched.Get<level::PortalEnterance>()) EnterPortal(*entrance);
    if (const auto* ground = touched.Get<level::GroundEffect>()) OnGroundEffectEnter.Raise(ground->EffectType());
}

void PlayerController::OnTriggerStay(Collider& other) {
    // A zone must not carry on a character that the level has stopped.
    if (state_ == PlayerState::ending || state_ == PlayerState::carWashing) return;
    if (const auto* zone = other.node().Get<level::SpeedZone>())
        forwardMovement->speedZoneSpeed = zone->SpeedMultiplier();
    // Tested after the speed zone, so oil's speed of 2 wins where one collider is both.
    if (other.node().tag == tag::kOilZone) {
        InputMovement::SetSteering(kHeavySteering);
        forwardMovement->speedZoneSpeed = kOilSpeed;
    }
}

void PlayerController::OnTriggerExit(Collider& other) {
    // Leaving one zone clears the speed even if another still holds the character; that one writes
    // its own value again at its next OnTriggerStay.
    if (other.node().Get<level::SpeedZone>()) forwardMovement->speedZoneSpeed = 0;
    if (other.node().tag == tag::kOilZone) {
        InputMovement::SetSteering(kDefaultSteering);
        forwardMovement->speedZoneSpeed = 0;
    }
    if (const auto* ground = other.node().Get<level::GroundEffect>()) OnGroundEffectExit.Raise(ground->EffectType());
}

void PlayerController::TouchGate(level::Gate& gate) {
    core::CustomHapticManager::PlayBasic();
    OnGateHit.Raise(gate);
}

// The character's position is split over two nodes, with the forward travel on ForwardMovement's,
// so the portal is applied to both with vectors that complement each other. The bodies are told
// last, once both nodes have moved.
void PlayerController::EnterPortal(level::PortalEnterance& entrance) {
    entrance.Teleport(node(), {1, 1, 0});
    entrance.Teleport(forwardMovement->node(), {0, 0, 1});
    for (const Ref<RigidBody>& body : node().root().GetAllInChildren<RigidBody>()) body->NoteTeleport();
}

// The state changes before OnEndingStarted is raised, so that its listeners already find the
// character in finishRunning.
void PlayerController::CrossFinish() {
    if (core::RemoteVariables::inter_at_level_end_start()) ads::AdsManager::ShowInterstitial();
    AnalyticsExtension::LogCustomEvent("level_end_started");
    SetState(PlayerState::finishRunning);
    OnEndingStarted.Raise();
}

void PlayerController::HitObstacle(Node& obstacle) {
    auto contacts = std::ranges::find(hitObstacles_, Ref<Node>(obstacle), &ObstacleContacts::obstacle);
    // Inserting may move the vector's storage, so the iterator is taken anew from the result.
    if (contacts == hitObstacles_.end()) contacts = hitObstacles_.insert(contacts, {obstacle});
    // Counting from zero, contacts one and two leave the obstacle standing and the third makes it
    // shrink away. Its entry is then erased, and `contacts` must not be used after that.
    if (++contacts->count > kObstacleContactsEndured) {
        TweenScale(obstacle, 0, 0.3f).SetEase(Ease::InBack);
        hitObstacles_.erase(contacts);
    }
    // Runs on each contact, including the one that removes the obstacle.
    JumpBack();
}

void PlayerController::StopAtPile(Collider& collider, const level::EndDirt& pile) {
    // Between two lanes the character touches two piles in one step, and the level must end once.
    if (state_ == PlayerState::ending) return;
    collider.SetEnabled(false);
    // The fast-forward term is not cleared here: ForwardMovement drops it when
    // OnEndingFinishReached is raised below, so that event is part of stopping the character.
    forwardMovement->speed = forwardMovement->speedZoneSpeed = sideMovement->speed = 0;
    OnEndDirtHit.Raise();
    // From here on OnTriggerStay returns early, so a zone under the character cannot set its speed
    // again, and a second pile is ignored.
    SetState(PlayerState::ending);
    AudioManager::Play(&AudioManager::victory);
    finishParticles->Play();
    OnEndingFinishReached.Raise(&pile.node());
    AnalyticsExtension::LogScoreReached(RoundToInt(pile.Count));
    core::GameManager::LevelCompleted();
}

void PlayerController::ReachCar(Collider& trigger) {
    trigger.SetEnabled(false);
    // Puts the character in the middle of the lane before the washing starts.
    node().SetLocalX(0);
    SetCarWashing();
    AnalyticsExtension::LogCustomEvent("car_wash_reached", PlayerData::CurrentLevel(),
                                       sdk::Params::New().Set("car_id", PlayerData::WashedCarCount()));
    trigger.node().Require<Collider>().SetEnabled(false);
}

}  // namespace sudsway::runner
