/*
 * Picks and prices the level's car from the saved count of washed cars. When CarWashed is raised,
 * it turns the car to its show pose, and only then switches on the camera and particles.
 */
#include "meta/cars/car_area.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "meta/cars/washable_car.h"
#include "platform/effects/particle_system.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::meta {
namespace {

const Vec3 kShowPose{0, -135, 0};
constexpr float kTurnSeconds = 1;

}  // namespace

void CarArea::Start() {
    const int washed = std::max(core::PlayerData::WashedCarCount(), 0);
    // With 4 cars and 9 washed, 9 % 4 = 1 picks the second. The list must not be empty.
    activeCar_ = WashableCars[washed % WashableCars.size()].Instantiate(&node());

    const double rise = core::RemoteVariables::price_increased_per_washed_car();
    // A price below 0 would charge the seller.
    activeCar_->sellPrice =
        std::max(TruncateToInt(core::RemoteVariables::car_wash_base_sell_price() + rise * washed), 0);
    WashableCar::CarWashed.Subscribe(this, &CarArea::ShowOff);
}

void CarArea::ShowOff() {
    TweenLocalRotate(activeCar_->node(), kShowPose, kTurnSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        renderCamera->SetActive(true);
        washCompleteParticles->Play();
    });
}

}  // namespace sudsway::meta
