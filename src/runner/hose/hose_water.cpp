/*
 * Turns a stream's stats into a ray and into particle settings. Each frame casts the ray unless
 * paused, derives the length from what was hit, then pushes length, width and emission to the
 * particle systems. Hits are announced through a static event, and other code decides what they
 * do. Reaching the car wash changes the ray, the cone and the splashes for good.
 */
#include "runner/hose/hose_water.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

enum Splash { kWaterSplash, kDirtSplash };

constexpr LayerMask kTargets = MaskOf(core::layer::kHoseRaycastTarget, core::layer::kHoseCarTarget);
constexpr Color kEndingDirtColor{0.9254902f, 0.52156866f, 0, 1};
constexpr float kDirtSplashChance = 0.2f;
constexpr float kEmissionPerStat = 1.5f;

constexpr float kCarWashReach = 100;
constexpr float kCarWashBonusLength = 5;
constexpr float kCarWashConeAngle = 5;

constexpr float kShortestSputter = 0.05f, kLongestSputter = 0.25f;

}  // namespace

float HoseWater::BaseWaterLength() const {
    return BonusWaterLength + DEFAULT_WATER_LENGTH + core::PlayerData::UpgradeRange().PowerValue();
}

void HoseWater::Awake() {
    speedWaterParticle->node().SetActive(false);
}

void HoseWater::Start() {
    // SetCarWashing may have run before Start, and its splash colour must not be overwritten.
    if (!washingCar_) SetSplashColor(core::LevelManager::CurrentMaterialInfo->DirtColor);
    PlayerController::OnEndingStarted.Subscribe(this, [this] { SetSplashColor(kEndingDirtColor); });
    PlayerController::OnCarWashReached.Subscribe(this, &HoseWater::SetCarWashing);
    PlayerController::OnRentalManualWashStarted.Subscribe(this, &HoseWater::SetCarWashing);
}

void HoseWater::Update() {
    if (!isPaused_) CastRay();
    // prevLength_ begins at -1, which no computed length equals, so the first frame applies the
    // length.
    if (length_ != prevLength_) ApplyLength();
    ApplyWidth();
}

void HoseWater::CastRay() {
    const Vec3 position = node().position();
    const Vec3 origin = washingCar_ ? position : Vec3{position.x, raycastOrigin->position().y, position.z};
    // Set on each cast, so a length bonus written from outside does not last while a car is
    // washed.
    if (washingCar_) BonusWaterLength = kCarWashBonusLength;
    const float fullLength = std::max(BaseWaterLength(), 0.f);

    // Outside the car wash the ray is only as long as last frame's stream. When a target goes, one
    // cast misses and restores the full length, and the next can reach what lies behind.
    const auto hit = Physics::Raycast(origin, node().forward(), washingCar_ ? kCarWashReach : length_, kTargets);
    ShowWaterSplashes(hit.has_value());
    if (!hit) {
        ShowDirtSplashes(false);
        length_ = fullLength;
        return;
    }

    // On the runway the stream ends at the object's origin, not its surface, measured without
    // height: an offset of 3 in x and 4 in z gives 5, or the full length if that is shorter.
    const Vec3 toTarget = (washingCar_ ? hit->point : hit->object().position()) - position;
    length_ = std::min(std::hypot(toTarget.x, toTarget.z), fullLength);
    // Before the level starts the stream still shortens itself, but nothing is told of the hit.
    if (!core::GameManager::Instance || !core::GameManager::Instance->LevelStarted) return;
    trail.Deliver(hit->object(), [&] { OnWaterHitTarget.Raise(hit->object()); });
}

void HoseWater::ApplyLength() {
    for (const Ref<ParticleSystem>& particles : waterParticles) {
        particles->startLifetime = length_;
        particles->gravityModifier = DEFAULT_WATER_GRAVITY;
    }
    waterTipGO->SetLocalZ(length_);
    prevLength_ = length_;
}

void HoseWater::ApplyWidth() {
    for (const Ref<ParticleSystem>& particles : waterParticles) {
        particles->shape.angle = washingCar_ ? kCarWashConeAngle : width_ + BASE_WATER_WIDTH;
    }
    // These systems run many times faster than the clock, and their rates are per second of the clock.
    brightnessWaterParticle->rateOverTime = brightness_ * kEmissionPerStat / brightnessWaterParticle->simulationSpeed;
    speedWaterParticle->rateOverTime = rate_ * kEmissionPerStat / speedWaterParticle->simulationSpeed;
}

bool HoseWater::isSplashing() const {
    // The pause is checked separately because a paused stream casts no ray and keeps its last
    // splash probability.
    return !isPaused_ && mainWaterParticle->subEmitters.at(kWaterSplash).probability > 0;
}

void HoseWater::ShowWaterSplashes(bool show) {
    mainWaterParticle->subEmitters.at(kWaterSplash).probability = show ? 1 : 0;
}

void HoseWater::ShowDirtSplashes(bool show) {
    mainWaterParticle->subEmitters.at(kDirtSplash).probability = !show ? 0 : washingCar_ ? 1 : kDirtSplashChance;
}

void HoseWater::SetSplashColor(Color color) {
    mainWaterParticle->subEmitters.at(kDirtSplash).system->startColor = color;
}

void HoseWater::SetCarWashing() {
    SetSplashColor(kEndingDirtColor);
    washingCar_ = true;
    if (hosePainter) hosePainter->SetActive(true);
}

void HoseWater::Pause(bool paused) {
    isPaused_ = paused;
    for (const Ref<ParticleSystem>& particles : waterParticles) paused ? particles->Stop() : particles->Play();
}

void WaterActionController::Electrify(bool on) {
    // Stopping first keeps a repeated switch-on from running two loops at once.
    StopSequence("ElectrifyCor");
    if (on) {
        StartSequence("ElectrifyCor", ElectrifyCor());
    } else {
        // The loop may have been stopped during its dry half, so the water is turned back on here.
        hoseWater->Pause(false);
    }
}

Sequence WaterActionController::ElectrifyCor() {
    while (true) {
        hoseWater->Pause(true);
        // Dry gaps last 0.1 to 0.75 seconds and spurts 0.05 to 0.25, so the stream is mostly off.
        co_await Seconds(Random::Game().Range(2 * kShortestSputter, 3 * kLongestSputter));
        hoseWater->Pause(false);
        co_await Seconds(Random::Game().Range(kShortestSputter, kLongestSputter));
    }
}

}  // namespace sudsway::runner
