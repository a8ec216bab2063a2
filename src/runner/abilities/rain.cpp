#include "runner/abilities/rain.h"

#include "core/remote_variables.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/environment.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "runner/hose/water_target.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

constexpr std::string_view kEnd = "OnEnd";
const Vec3 kShowerHalfExtents{8, 4, 12};
constexpr std::size_t kMostTargets = 10;
/// Light of 6500 K, against the usual sun's 5000 K.
constexpr Color kOvercastSun = Color::Hex(0xD2DCF0);

void SetSunColor(Color color) {
    if (auto* environment = Scene::Find<Environment>()) environment->sunColor = color;
}

}  // namespace

void Rain::Use() {
    if (std::exchange(IsActive, true)) return;
    rainInstance_ = Instantiate(rainEffect, PlayerController::instance->node().parent());
    if (Duration > 0) Invoke(kEnd, Duration, [this] { OnEnd(); });
    SetSunColor(kOvercastSun);
    Used.Raise();
}

void Rain::OnEnd() {
    CancelInvoke(kEnd);
    Ended.Raise();
    if (rainInstance_) rainInstance_->Destroy();
    IsActive = false;
    SetSunColor(Environment::Default().sunColor);
}

void Rain::Update() {
    if (!IsActive) return;
    const float water = core::RemoteVariables::rain_hit_power() * Time::Delta();
    const Vec3 centre{0, 0, rainInstance_->position().z};

    // Only targets count towards the limit, and each once: floors, walls and coins would use it up.
    Physics::OverlapBox(centre, kShowerHalfExtents, Euler(Vec3{0}), kAllLayers, under_);
    watered_.clear();
    for (const Ref<Collider>& collider : under_) {
        IWaterTarget* target = collider ? collider->node().GetInParent<IWaterTarget>() : nullptr;
        if (!target || std::ranges::find(watered_, target) != watered_.end()) continue;
        target->Hit(water, nullptr);
        watered_.push_back(target);
        if (watered_.size() == kMostTargets) break;
    }
    // Held no longer than the frame: a collider or target may be gone by the next.
    under_.clear();
    watered_.clear();
}

}  // namespace sudsway::runner
