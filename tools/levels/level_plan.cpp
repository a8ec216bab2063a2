#include "levels/level_plan.h"

#include "level/format/level_text.h"

namespace sudsway::plans {
namespace {

/// The runway starts behind the camera.
constexpr float kLeadIn = 14;
constexpr float kMoneyStackScale = 1.25f;

}  // namespace

LevelPlan& LevelPlan::Ahead(float distance) {
    z_ += distance;
    return *this;
}

level::LevelObjectData& LevelPlan::MoneyStack(float x, const level::CollectableMoneyStackValues& values) {
    auto& stack = Put<level::CollectableMoneyStackData>(content::kMoneyStackId, x, values);
    stack.Scale = Vec3{kMoneyStackScale};
    return stack;
}

void LevelPlan::FinishWithPiles() {
    LayRunway();
    Put<level::DirtEndingData>(content::kDirtEndingId, 0);
}

void LevelPlan::FinishWithMultipliers() {
    LayRunway();
    Put<level::LevelObjectData>(content::kMultiplierEndingId, 0);
}

void LevelPlan::LayRunway() {
    auto& runway = Put<level::PlatformMeshData>(content::kPlatformId, 0);
    runway.Position.z = -kLeadIn;
    runway.Scale.z = z_ + kLeadIn;
}

std::string LevelPlan::ToLevelText() const {
    std::vector<level::LevelObjectData*> records;
    for (const auto& record : records_) records.push_back(record.get());
    return level::WriteLevelText(number_, records);
}

void Sway(level::LevelObjectData& object, float fromX, float toX, float seconds) {
    object.movementData = std::make_shared<level::MovementData>(
        level::MovementData{.x_min = fromX, .x_max = toX, .MovementLoopDuration = seconds, .Move = true});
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
