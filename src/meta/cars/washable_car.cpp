/*
 * Runs the wash of one car and switches its dirt, foam, upgrade look and wheels. Either player
 * event leads to StartWash, which enables the dirt counter and starts CarDirtCheck. While that
 * waits for the dirt to fall below the margin, Update turns the car with the player's sideways
 * position. The check then counts the wash, hides the dirt and raises RentalCarWashed or
 * CarWashed, depending on isRentalAreaCar_.
 */
#include "meta/cars/washable_car.h"

#include "core/analytics/analytics_extension.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/car_upgrade_manager.h"
#include "platform/effects/paint.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/player_controller.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::PlayerData;
using core::RemoteVariables;
using runner::PlayerController;

constexpr float kShortestWash = 1;
constexpr float kFullTurnOffset = 6;
constexpr float kWheelTurnSeconds = 2;

}  // namespace

void WashableCar::Start() {
    PlayerController::OnCarWashReached.Subscribe(this, &WashableCar::StartWash);
    PlayerController::OnRentalManualWashStarted.Subscribe(this, [this](const WashableCar& car) {
        // Each car that hears the event takes the rental margin and event, but only the one named
        // starts its wash.
        isRentalAreaCar_ = true;
        if (&car == this) StartWash();
    });
}

void WashableCar::Update() {
    if (!carWasStarted_) return;
    const float offset = PlayerController::instance->node().localPosition().x;
    // The offset sets speed and direction: x = 3 turns at half of rotationSpeed, and x = -6 at
    // full speed the other way.
    node().Rotate(rotationSpeed * Time::Delta() * (offset / kFullTurnOffset));
}

void WashableCar::StartWash() {
    // Repeated events are ignored until CarDirtCheck clears the flag, so a wash has a single check
    // running.
    if (std::exchange(carWasStarted_, true)) return;
    channelCounter->SetEnabled(true);
    StartSequence(CarDirtCheck());
}

Sequence WashableCar::CarDirtCheck() {
    co_await Seconds(kShortestWash);
    const float margin = isRentalAreaCar_ ? RemoteVariables::rental_car_wash_complete_margin()
                                          : RemoteVariables::level_end_car_wash_complete_margin();
    // A spotless car is clean whatever the margin, or a margin of 0 would hold the player for ever.
    const float limit = std::max(margin, std::numeric_limits<float>::min());
    while (channelCounter->Ratio(ChannelCounter::Channel::Alpha) >= limit) co_await NextFrame();

    // Logged before the count goes up, so car_id is the number of cars washed before this one.
    AnalyticsExtension::LogCustomEvent("car_washed", PlayerData::CurrentLevel(),
                                       sdk::Params::New().Set("car_id", PlayerData::WashedCarCount()));
    PlayerData::WashedCarCount.Add(1);
    // Left on, it would count towards the next car's share when this one comes back dirty.
    channelCounter->SetEnabled(false);
    SetCleanable(false);
    // Ends the turning in Update before the event goes out, or it would work against the tween by
    // which CarArea turns the car to its pose. It also lets the car be washed again.
    carWasStarted_ = false;

    if (isRentalAreaCar_) {
        RentalCarWashed.Raise(*this);
        AnalyticsExtension::LogCustomEvent("manual_wash_completed");
    } else {
        CarWashed.Raise(*this);
    }
}

void WashableCar::SetFoam() {
    foamParticles->Play();
    channelCounter->node().Require<MeshRenderer>().material = foamMaterial;
}

void WashableCar::SetDirty() {
    foamParticles->Stop();
    channelCounter->node().Require<MeshRenderer>().material = carDirtMaterial;
}

void WashableCar::SetCleanable(bool isCleanable) {
    foamParticles->Stop();
    // Inactive nodes are included because a call with false switches them off, and a later call
    // with true has to find them again.
    for (const Ref<PaintableTexture>& mud : node().GetAllInChildren<PaintableTexture>(Search::IncludeInactive)) {
        mud->node().SetActive(isCleanable);
    }
}

// IsMaxLevel uses the manager without looking it up, so this or SetUpgradeLevel has to run first.
void WashableCar::FindUpgradeManager() {
    upgradeManager_ = node().GetInChildren<CarUpgradeManager>();
}

bool WashableCar::IsMaxLevel(int currentUpgradeLevel) const {
    return upgradeManager_->IsMaxLevel(currentUpgradeLevel);
}

void WashableCar::SetUpgradeLevel(int level) {
    FindUpgradeManager();
    upgradeManager_->SetLevel(level, *carBody);
}

void WashableCar::SetProgressiveModelActive(bool isActive) {
    if (progressiveModel) progressiveModel->SetActive(isActive);
}

void WashableCar::RotateWheels() {
    // Old tweens go first, so that a second call does not add another spin to the same wheels.
    StopWheels();
    for (const Ref<Node>& wheel : Wheels) {
        TweenLocalRotate(*wheel, {360, 0, 0}, kWheelTurnSeconds, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever);
    }
}

void WashableCar::StopWheels() {
    for (const Ref<Node>& wheel : Wheels) KillTweens(*wheel);
}

void WashableCar::DebugWash() {
    // Sets the count to 1 whatever it was, and raises the event without any dirt check.
    PlayerData::WashedCarCount.Set(1);
    CarWashed.Raise(*this);
}

}  // namespace sudsway::meta
