/*
 * Turns a chain of calls on a plan into level records, and those into the level's text. Ahead
 * moves the cursor z_, and Put appends a record at it, which the other methods then fill. Dirt
 * amounts and station capacities are multiplied by effort_ as each record is made. The free
 * functions at the end alter a record that is already placed, through the reference its method
 * returned. A finish method has to come last, because the runway is measured from where the cursor
 * stands then.
 */
#include "levels/level_plan.h"

#include <array>

#include "content/models/relay_models.h"
#include "content/templates/dirt_area.h"
#include "level/format/level_text.h"

namespace sudsway::plans {
namespace {

/// The runway starts behind the camera.
constexpr float kLeadIn = 14;
constexpr float kBillSpacing = 2;
constexpr float kZoneWidth = 3.4f;
// The length of a wall whose z scale is 1; Wall divides by it.
constexpr float kWallLength = 8;
constexpr float kMoneyStackScale = 1.25f;
constexpr float kWaterOffDistance = 4;
constexpr float kDodgeSeconds = 0.35f;

// A gate with no dirt gets a dirt share of 0, any other starts fully covered at 1. Effort scales
// the amount only: 20 of dirt at an effort of 1.5 becomes 30, still at a share of 1. The bonus is
// copied into an object of its own, so gates made from one plan share nothing.
level::BonusGateValues ValuesOf(const GatePlan& gate, float effort) {
    return {.GateStyle = gate.cover,
            .DirtAmount = gate.dirt * effort,
            .CurrentDirtPercentage = gate.dirt > 0 ? 1.f : 0.f,
            .BonusData = std::make_shared<level::BonusData>(gate.bonus),
            .GateWidth = gate.width};
}

// Whether an optional is set becomes the flag, and its value a separate field. A crack at height 0
// is therefore still a crack, while the 0 from value_or merely fills the field of a sound bottle.
level::WaterBottleValues ValuesOf(const BottlePlan& bottle, float effort) {
    return {.DirtStyle = bottle.cover,
            .DirtAmount = bottle.dirt * effort,
            .CurrentDirtPercentage = bottle.dirt > 0 ? 1.f : 0.f,
            .CurrentFillPercentage = bottle.filled,
            .Cracked = bottle.crack.has_value(),
            .CrackHeight = bottle.crack.value_or(0),
            .HaveInsideBottle = bottle.innerJump.has_value(),
            .InsideBottleJumpOffset = kForward * bottle.innerJump.value_or(0)};
}

// The positions are runway coordinates, not offsets from the center. This is a free function, so
// kRight is the direction vector here and not the lane of that name in LevelPlan. An empty list
// skips the loop, and with it the division by its size.
template <typename Entry, typename Plan>
std::vector<Entry> OnCircle(Vec3 center, float radius, const std::vector<Plan>& plans, float effort) {
    std::vector<Entry> entries;
    for (const Plan& plan : plans) {
        // Before the push, the size is this member's index: three plans stand at 0, 120 and 240
        // degrees.
        const float angle = 360 * static_cast<float>(entries.size()) / static_cast<float>(plans.size());
        entries.push_back({ValuesOf(plan, effort), center - Euler(kUp * angle) * kRight * radius, Vec3{0}, Vec3{1}});
    }
    return entries;
}

}  // namespace

level::BonusData Plus(level::BonusType type, float amount, float most) {
    return {.type = type, .amount = amount, .gateMaxAmount = most};
}

level::BonusData Times(level::BonusType type, float factor, float most) {
    return {.type = type, .amountType = level::BonusAmountType::multiply, .amount = factor, .gateMaxAmount = most};
}

level::BonusData Booster(level::BonusType type) {
    return {.type = type, .displayAmount = false};
}

// Objects put with no call to this in between stand side by side at the same z. From a new plan,
// Ahead(24) and then Ahead(20) leave the cursor at 44.
LevelPlan& LevelPlan::Ahead(float distance) {
    z_ += distance;
    return *this;
}

level::LevelObjectData& LevelPlan::MoneyStack(float x, const level::CollectableMoneyStackValues& values) {
    auto& stack = Put<level::CollectableMoneyStackData>(content::kMoneyStackId, x, values);
    // Must follow Put, which sets every scale to 1.
    stack.Scale = Vec3{kMoneyStackScale};
    return stack;
}

level::BonusGateData& LevelPlan::Gate(float x, const GatePlan& gate) {
    return Put<level::BonusGateData>(content::kBonusGateId, x, ValuesOf(gate, effort_));
}

level::WaterBottleData& LevelPlan::Bottle(float x, const BottlePlan& bottle) {
    return Put<level::WaterBottleData>(content::kWaterBottleId, x, ValuesOf(bottle, effort_));
}

level::BonusGateGroupData& LevelPlan::GateCarousel(float radius, float degreesPerSecond,
                                                   const std::vector<GatePlan>& gates) {
    auto& group = Put<level::BonusGateGroupData>(content::kBonusGateGroupId, kMiddle);
    // Put has already set the group's position to the cursor, so it can serve as the center.
    group.gates = OnCircle<level::GroupedBonusGateData>(group.Position, radius, gates, effort_);
    group.RotateSpeed = kUp * degreesPerSecond;
    return group;
}

level::WaterBottleGroupData& LevelPlan::BottleCarousel(float radius, float degreesPerSecond,
                                                       const std::vector<BottlePlan>& bottles) {
    auto& group = Put<level::WaterBottleGroupData>(content::kWaterBottleGroupId, kMiddle);
    group.bottles = OnCircle<level::GroupedBottleData>(group.Position, radius, bottles, effort_);
    group.RotateSpeed = kUp * degreesPerSecond;
    return group;
}

level::PressureWashingStationData& LevelPlan::Station(float capacity, std::string tutorial) {
    // Has to be read before the text is moved away below.
    const bool showTutorial = !tutorial.empty();
    const level::PressureWashingStationValues values{.ShowTutorial = showTutorial,
                                                     .TutorialText = std::move(tutorial),
                                                     .Capacity = capacity * effort_,
                                                     .WaterOffTriggerDistance = kWaterOffDistance};
    return Put<level::PressureWashingStationData>(content::kWashingStationId, 0, values);
}

// Any count outside 1 to 3 makes at() throw std::out_of_range, before a record is added.
LevelPlan& LevelPlan::DirtArea(int patches) {
    constexpr std::array kIds{content::kShortDirtAreaId, content::kDirtAreaId, content::kLongDirtAreaId};
    Put<level::DirtAreaData>(kIds.at(patches - 1), 0);
    return Ahead(content::DirtAreaLength(patches));
}

// The step comes before each bill but the first, so 6 bills move the cursor by 10, not 12. A count
// of 0 places nothing and leaves the cursor alone.
LevelPlan& LevelPlan::Bills(float x, int count) {
    for (int bill = 0; bill < count; ++bill)
        Ahead(bill == 0 ? 0 : kBillSpacing).Put<level::LevelObjectData>(content::kBillId, x);
    return *this;
}

// The cursor stays at the zone, so a second zone or an object can be put beside it. Here the
// length is the z scale itself, unlike in Wall.
level::LevelObjectData& LevelPlan::SpeedZone(float x, float length, float speed) {
    auto& zone = Put<level::SpeedZoneData>(content::kSpeedZoneId, x);
    zone.Scale = {kZoneWidth, 1, length};
    zone.SpeedMultiplier = speed;
    return zone;
}

level::LevelObjectData& LevelPlan::Wall(float length) {
    auto& wall = Put<level::LevelWallData>(content::kWallId, 0);
    // A wall of 36 gets a scale of 36 / 8 = 4.5.
    wall.Scale.z = length / kWallLength;
    return wall;
}

// Both rope ends are runway coordinates. The cursor stays at the funnel, so a bottle meant for the
// head needs an Ahead of the same distance first, as with the 12 and 12 in Plumbing.
level::LevelObjectData& LevelPlan::Shower(float funnelX, float headX, float ahead) {
    auto& shower = Put<level::ShowerData>(content::kShowerId, funnelX);
    shower.ropeEndPos = shower.Position;
    shower.ropeStartPos = {headX, content::kShowerHeight, z_ + ahead};
    return shower;
}

level::LevelObjectData& LevelPlan::Portal(float entranceX, float exitX, float ahead) {
    auto& portal = Put<level::PortalData>(content::kPortalId, entranceX);
    portal.PortalEnterPosition = portal.Position;
    portal.PortalExitPosition = {exitX, 0, z_ + ahead};
    return portal;
}

void LevelPlan::FinishWithPiles() {
    LayRunway();
    Put<level::DirtEndingData>(content::kDirtEndingId, 0);
}

void LevelPlan::FinishWithMultipliers() {
    LayRunway();
    Put<level::LevelObjectData>(content::kMultiplierEndingId, 0);
}

// The start lies 14 behind zero, and the same 14 is added to the length so that the far end meets
// the cursor: at 300 the scale is 314.
void LevelPlan::LayRunway() {
    auto& runway = Put<level::PlatformMeshData>(content::kPlatformId, 0);
    runway.Position.z = -kLeadIn;
    runway.Scale.z = z_ + kLeadIn;
}

// The pointers are only borrowed for the call; the plan keeps its records and can be written
// again.
std::string LevelPlan::ToLevelText() const {
    std::vector<level::LevelObjectData*> records;
    for (const auto& record : records_) records.push_back(record.get());
    return level::WriteLevelText(number_, records);
}

void Teach(level::LevelObjectData& object, std::string text) {
    object.LevelObjectTutorialVisible = true;
    object.LevelObjectTutorialText = std::move(text);
}

void Sway(level::LevelObjectData& object, float fromX, float toX, float seconds) {
    object.movementData = std::make_shared<level::MovementData>(
        level::MovementData{.x_min = fromX, .x_max = toX, .MovementLoopDuration = seconds, .Move = true});
}

// Uses the same movementData as Sway, so whichever is called last on an object replaces the other.
void Flee(level::LevelObjectData& gate, float speed) {
    gate.movementData = std::make_shared<level::MovementData>(level::MovementData{.ForwardSpeed = speed, .Move = true});
}

// The target lane is turned into an offset from the object's present x: from -2.2 to 2.2 it is
// 4.4. The object must already be in its place.
void Dodge(level::LevelObjectData& object, float toX) {
    object.replaceLevelObjectData = std::make_shared<level::ReplaceLevelObjectData>(level::ReplaceLevelObjectData{
        .duration = kDodgeSeconds, .offsetPosition = {toX - object.Position.x, 0, 0}, .isUse = true});
}

void PopUp(level::LevelObjectData& object, float distance) {
    object.activatedObjectData =
        std::make_shared<level::ActivatedObjectData>(level::ActivatedObjectData{.distance = distance, .isUse = true});
}

void Blink(level::LevelObjectData& object, float hiddenSeconds, float shownSeconds) {
    object.hideableObjectData = std::make_shared<level::HideableObjectData>(
        level::HideableObjectData{.offTime = hiddenSeconds, .onTime = shownSeconds, .isUse = true});
}

}  // namespace sudsway::plans
