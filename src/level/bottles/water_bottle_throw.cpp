#include "core/layers.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/nearness.h"
#include "level/bottles/water_bottle.h"
#include "level/station/water_road.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

using core::AudioManager;

/// A share of the capacity that is only shown, so that even a little water makes a good pour.
constexpr float kShownTopUp = 0.28f;
/// Over the water road; z counts from where the throw starts.
const Vec3 kLanding{-4.2f, 2.2f, 10};
constexpr float kFlightSeconds = 0.6f, kFlightArc = 2;
constexpr float kRoadReach = 10;
constexpr float kPourSeconds = 0.5f, kShrinkSeconds = 0.3f;

void SwingTo(Node& body, const Node& pose) {
    TweenFloat(body, 0, 1, kFlightSeconds,
               [&body, place = pose.localPosition(), turn = pose.localRotation()](float share) {
                   body.SetLocalPosition(place * share).SetLocalRotation(glm::slerp(Quat{1, 0, 0, 0}, turn, share));
               })
        .SetEase(Ease::InOutSine);
}

WaterRoad* RoadBelow(Vec3 position) {
    const auto hit = Physics::Raycast(position, -kUp, kRoadReach, MaskOf(core::layer::kWaterRoad));
    return hit ? hit->collider->node().GetInParent<WaterRoad>() : nullptr;
}

}  // namespace

void WaterBottle::ReachPlayer() {
    SetCollidersEnabled(node().GetAllInChildren<Collider>(), false);
    isThrown_ = true;
    data_->SetTutorialVisible(false);
    runner::PlayerController::instance->ThrowWaterBottle(*this);
    OnBottleCollected.Raise();
}

bool WaterBottle::OnPlayerCollide() {
    data_->Cracked = false;
    leakParticle->Stop();
    crackObject->SetActive(false);
    if (!IsClean() && cover_ && !cover_->CanMoveToPlayerWhenDirty) return false;
    // A sway would go on in the hand, and fight the hand's own pull.
    movement_->Stop();
    AudioManager::Play(&AudioManager::glassHit);
    return true;
}

void WaterBottle::Throw() {
    movement_->Stop();
    Activate(false);
    if (IsClean() && totalFilledAmount_ > 0) StartSequence(FlyAndPour());
}

Sequence WaterBottle::FlyAndPour() {
    const float pourAmount = totalFilledAmount_;
    FillInstant(kShownTopUp * data_->Capacity);
    AudioManager::Play(&AudioManager::woosh);
    TweenJump(node(), kLanding + kForward * node().position().z, kFlightArc, 1, kFlightSeconds);
    TweenRotate(node(), kPouringAngles, kFlightSeconds).SetEase(Ease::OutSine);
    SwingTo(*body, *pourPose);
    co_await Seconds(kFlightSeconds);

    // Sequences run ahead of tweens, so the last step of the flight is still to come.
    CompleteTweens(node());
    WaterRoad* road = RoadBelow(node().position());
    if (!road) co_return;
    road->Fill(pourAmount);
    cap->SetActive(false);
    dropParticle->Play();
    pourAudio->Play();

    const float perSecond = totalFilledAmount_ / kPourSeconds;
    while (totalFilledAmount_ > 0) {
        FillInstant(-perSecond * Time::Delta());
        co_await NextFrame();
    }
    pourAudio->Stop();
    dropParticle->Stop();
    TweenScale(node(), 0, kShrinkSeconds).SetEase(Ease::InBack);
}

}  // namespace sudsway::level
