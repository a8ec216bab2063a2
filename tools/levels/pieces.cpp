/*
 * Builds the recurring groups of level objects by placing them in a LevelPlan at its cursor.
 * Pieces that put things side by side leave the cursor alone between them, while those with a
 * follow-up call Ahead first, so the order of calls sets the distances.
 */
#include "levels/pieces.h"

#include "content/templates/relays.h"

namespace sudsway::plans {
namespace {

using namespace content;
using namespace level;

// The Ahead calls alone add 26 + 5 + 16 = 47 to the cursor.
LevelPlan& StationAndFloor(LevelPlan& plan, float capacity, int patches, std::string tutorial) {
    plan.Ahead(26).Station(capacity, std::move(tutorial));
    return plan.Ahead(5).DirtArea(patches).Ahead(16);
}

}  // namespace

void Choice(LevelPlan& plan, const GatePlan& left, const GatePlan& right) {
    plan.Gate(kLeft, left);
    plan.Gate(kRight, right);
}

// Negating bottleX mirrors the money: a bottle at 2 puts the stack at -2, and 0 would make them
// overlap.
void WaterOrMoney(LevelPlan& plan, float bottleX, const BottlePlan& bottle) {
    plan.Bottle(bottleX, bottle);
    plan.MoneyStack(-bottleX, kRichStack);
}

LevelObjectData& Barrier(LevelPlan& plan, float x) {
    return plan.Put<ObstacleData>(kObstacleId, x);
}

LevelObjectData& Fire(LevelPlan& plan, float x, float water) {
    return plan.Put<TargetableObstacleData>(kTargetableObstacleId, x, TargetableObstacleValues{water});
}

// Shares its id and data type with Fire; only the explicit object type differs.
LevelObjectData& Ice(LevelPlan& plan, float x, float water) {
    return plan.Put<TargetableObstacleData>(kTargetableObstacleId, x,
                                            TargetableObstacleValues{water, TargetableObstacleObjectType::ice});
}

LevelObjectData& GlassCase(LevelPlan& plan, float x, float water, float money) {
    return plan.Put<BreakableGlassData>(kBreakableGlassId, x, BreakableGlassValues{water, money});
}

LevelObjectData& Sparks(LevelPlan& plan, float x) {
    // Must stay a reference, since a copy would leave the plan's object unscaled and the returned
    // reference dangling.
    auto& sparks = plan.Put<GroundEffectData>(kGroundEffectId, x);
    sparks.Scale.x = 0.5f;
    return sparks;
}

void BalloonBetween(LevelPlan& plan, const BottlePlan& bottles) {
    plan.Put<BalloonData>(kBalloonId, kMiddle);
    plan.Ahead(3).Bottle(-2.8f, bottles);
    plan.Bottle(2.8f, bottles);
}

void SplitterBefore(LevelPlan& plan, const BottlePlan& bottles) {
    plan.Put<WaterSplitterData>(kSplitterId, kMiddle, WaterSplitterValues{{{-22, 22}}});
    plan.Ahead(6).Bottle(-2.5f, bottles);
    plan.Bottle(2.5f, bottles);
}

// Both use the same x, keeping the bottle in line with the cannon.
void CannonAt(LevelPlan& plan, float x, const BottlePlan& bottle) {
    plan.Put<CannonData>(kCannonId, x);
    plan.Ahead(kCannonRange).Bottle(x, bottle);
}

LevelPlan& Wash(LevelPlan& plan, float capacity, std::string tutorial) {
    return StationAndFloor(plan, capacity, 2, std::move(tutorial));
}

LevelPlan& Rinse(LevelPlan& plan, float capacity) {
    return StationAndFloor(plan, capacity, 1, {});
}

}  // namespace sudsway::plans
