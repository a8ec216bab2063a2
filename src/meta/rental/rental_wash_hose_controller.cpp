/*
 * Each frame turns the player's drag into a sideways and vertical shift of the node, and derives
 * its pitch from the height it ends at.
 */
#include "meta/rental/rental_wash_hose_controller.h"

#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "runner/player/input_movement.h"

namespace sudsway::meta {
namespace {

constexpr float kLowest = -1, kHighest = 12;
constexpr float kPitchPerHeight = 2.5f;

}  // namespace

void RentalWashHoseController::Update() {
    const Vec2 step = runner::InputMovement::instance->InputDeltaAsAngle() * Time::Delta() * speed;
    const Vec3 from = node().localPosition(), angles = node().localEuler();
    const float height = Clamp(from.y + step.y, kLowest, kHighest);
    node().SetLocalPosition({Clamp(from.x + step.x, XLimitMin, XLimitMax), height, from.z});
    // The pitch follows the clamped height, so it stays between -2.5 and 30 degrees; at height 4
    // it is 10.
    node().SetLocalEuler({height * kPitchPerHeight, angles.y, angles.z});
}

}  // namespace sudsway::meta
