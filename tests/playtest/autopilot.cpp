#include "playtest/autopilot.h"

#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "meta/cars/washable_car.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "playtest/session.h"
#include "runner/hose/water_target.h"
#include "runner/player/player_controller.h"

namespace sudsway::playtest {
namespace {

constexpr float kLookAhead = 20;
constexpr float kHalfWidth = 3.3f;
/// Canvas units that the finger moves in a frame, for each unit that the hands are off their mark, and at most.
constexpr float kFingerGain = 16, kFastestFinger = 40;
constexpr float kSweepHalfWidth = 1.5f, kSweepLength = 10;
/// The washer steers heavily.
constexpr float kWashingFingerGain = 40;
/// Clear of every button.
constexpr float kFingerHeight = 800, kFingerRise = 400;
const Vec2 kScrubMiddle{1.2f, 2.3f}, kScrubReach{1.1f, 3.1f};
constexpr double kScrubAcrossSeconds = 4.3, kScrubUpSeconds = 1.5, kScrubSideSeconds = 23;

/// The x of the nearest thing ahead that water acts on.
std::optional<float> NearestTarget(Vec3 from) {
    const Vec3 reach{kHalfWidth + 1, 2, kLookAhead / 2};
    std::optional<Vec3> best;
    const auto cost = [from](Vec3 place) { return place.z - from.z + 0.1f * std::abs(place.x - from.x); };
    // Kept between frames, so that the driver does not add to what a frame of the game allocates.
    static std::vector<Ref<Collider>> ahead;
    Physics::OverlapBox({0, 1, from.z + reach.z + 1}, reach, Quat{1, 0, 0, 0}, MaskOf(core::layer::kHoseRaycastTarget),
                        ahead);
    for (const auto& collider : ahead) {
        const Vec3 place = collider->worldBounds().center();
        if (collider->node().GetInParent<runner::IWaterTarget>() && (!best || cost(place) < cost(*best))) best = place;
    }
    ahead.clear();
    return best ? std::optional(best->x) : std::nullopt;
}

/// Where a player who weaves across the dirt is at this distance.
float SweepMark(float z) {
    return kSweepHalfWidth * std::sin(2 * kPi * z / kSweepLength);
}

/// The x that a player who aims steers for.
float MarkOf(const runner::PlayerController& player) {
    const Vec3 position = player.node().position();
    if (player.state() == runner::PlayerState::washing) return SweepMark(position.z);
    // Among the piles, leaving the lane that is washed clear means running into the next.
    if (player.state() == runner::PlayerState::finishRunning) return 0;
    return NearestTarget(position).value_or(position.x);
}

/// Where a player who scrubs up and down a car holds the hose now. Each long stay on one side turns the car.
Vec2 ScrubMark() {
    const auto wave = [](double period) { return static_cast<float>(std::sin(2 * kPi * Time::Now() / period)); };
    const Vec2 mark = kScrubMiddle + kScrubReach * Vec2{wave(kScrubAcrossSeconds), wave(kScrubUpSeconds)};
    return {std::copysign(mark.x, wave(kScrubSideSeconds)), mark.y};
}

bool IsWashingCar(const runner::PlayerController& player) {
    return player.state() == runner::PlayerState::carWashing &&
           std::ranges::any_of(Scene::FindAll<meta::WashableCar>(),
                               [](const auto& car) { return car->carWasStarted(); });
}

void MoveFinger(Vec2 step) {
    const Rect room{{0, kFingerHeight - kFingerRise}, {Screen::kWidth, kFingerHeight + kFingerRise}};
    const Vec2 finger = Input::PointerPosition(), next = finger + glm::clamp(step, -kFastestFinger, kFastestFinger);
    if (!Input::PointerHeld()) return Input::QueuePress(room.center());
    if (!room.Contains(next)) return Input::QueueRelease(finger);
    Input::QueueMove(next);
}

}  // namespace

void SteerFrame(Session& session, Style style) {
    const runner::PlayerController* player = runner::PlayerController::instance.get();
    const bool washingCar = player && IsWashingCar(*player);
    if (washingCar) {
        MoveFinger((ScrubMark() - Vec2{player->node().localPosition()}) * kFingerGain);
    } else if (player && style != Style::Idle && core::GameManager::Instance->LevelStarted) {
        const Vec3 position = player->node().position();
        const bool washing = player->state() == runner::PlayerState::washing;
        const float mark = MarkOf(*player);
        const float miss = Clamp(mark, -kHalfWidth, kHalfWidth) - position.x;
        MoveFinger({miss * (washing ? kWashingFingerGain : kFingerGain), 0});
    }
    session.Step();
    const bool goesOn = core::GameManager::Instance->LevelStarted || (washingCar && IsWashingCar(*player));
    if (Input::PointerHeld() && !goesOn) {
        Input::QueueRelease(Input::PointerPosition());
        session.Step();
    }
}

}  // namespace sudsway::playtest
