#include "playtest/autopilot.h"

#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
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
constexpr float kFingerHeight = 800;

/// The x of the nearest thing ahead that water acts on.
std::optional<float> NearestTarget(Vec3 from) {
    const Vec3 reach{kHalfWidth + 1, 2, kLookAhead / 2};
    std::optional<Vec3> best;
    const auto cost = [from](Vec3 place) { return place.z - from.z + 0.1f * std::abs(place.x - from.x); };
    for (const auto& collider : Physics::OverlapBox({0, 1, from.z + reach.z + 1}, reach, Quat{1, 0, 0, 0},
                                                    MaskOf(core::layer::kHoseRaycastTarget))) {
        const Vec3 place = collider->worldBounds().center();
        if (collider->node().GetInParent<runner::IWaterTarget>() && (!best || cost(place) < cost(*best))) best = place;
    }
    return best ? std::optional(best->x) : std::nullopt;
}

/// Where a player who weaves across the dirt is at this distance.
float SweepMark(float z) {
    return kSweepHalfWidth * std::sin(2 * kPi * z / kSweepLength);
}

/// The x to steer for.
float Mark(runner::PlayerState state, Vec3 position) {
    if (state == runner::PlayerState::washing) return SweepMark(position.z);
    // One pile of each line is all that stands in the way, and the big chests lie in the middle.
    if (state == runner::PlayerState::finishRunning) return 0;
    return NearestTarget(position).value_or(position.x);
}

void MoveFinger(float step) {
    const Vec2 finger = Input::PointerPosition();
    if (!Input::PointerHeld()) return Input::QueuePress({Screen::kWidth / 2, kFingerHeight});
    if (finger.x + step < 0 || finger.x + step > Screen::kWidth) return Input::QueueRelease(finger);
    Input::QueueMove({finger.x + step, finger.y});
}

}  // namespace

void SteerFrame(Session& session, Style style) {
    const runner::PlayerController* player = runner::PlayerController::instance.get();
    if (player && style != Style::Idle && core::GameManager::Instance->LevelStarted) {
        const Vec3 position = player->node().position();
        const bool washing = player->state() == runner::PlayerState::washing;
        const float mark = Mark(player->state(), position);
        const float miss = Clamp(mark, -kHalfWidth, kHalfWidth) - position.x;
        MoveFinger(Clamp(miss * (washing ? kWashingFingerGain : kFingerGain), -kFastestFinger, kFastestFinger));
    }
    session.Step();
    if (Input::PointerHeld() && !core::GameManager::Instance->LevelStarted) {
        Input::QueueRelease(Input::PointerPosition());
        session.Step();
    }
}

}  // namespace sudsway::playtest
