#pragma once

#include "levels/level_plan.h"

// The phrases that many plans share. Each puts its objects at the cursor.

namespace sudsway::plans {

inline constexpr float kLeft = LevelPlan::kLeft, kMiddle = LevelPlan::kMiddle, kRight = LevelPlan::kRight;

using StackPlan = level::CollectableMoneyStackValues;
inline const StackPlan kSmallStack{.DirtAmount = 16, .BillObjectCount = 4, .MoneyPerObject = 1};
inline const StackPlan kTallStack{.DirtAmount = 34, .BillObjectCount = 7, .MoneyPerObject = 2};
inline const StackPlan kRichStack{.DirtAmount = 60, .BillObjectCount = 8, .MoneyPerObject = 5};

/// Two gates side by side, of which the player gets one.
void Choice(LevelPlan& plan, const GatePlan& left, const GatePlan& right);
/// A bottle on one side and money on the other: a better washer, or cash now.
void WaterOrMoney(LevelPlan& plan, float bottleX, const BottlePlan& bottle = {});

level::LevelObjectData& Barrier(LevelPlan& plan, float x);
level::LevelObjectData& Fire(LevelPlan& plan, float x, float water);
level::LevelObjectData& Ice(LevelPlan& plan, float x, float water);
level::LevelObjectData& GlassCase(LevelPlan& plan, float x, float water, float money);
/// An electric floor over one half of the runway.
level::LevelObjectData& Sparks(LevelPlan& plan, float x);

// Each moves the cursor on to the bottles that it feeds.
void BalloonBetween(LevelPlan& plan, const BottlePlan& bottles);
void SplitterBefore(LevelPlan& plan, const BottlePlan& bottles);
void CannonAt(LevelPlan& plan, float x, const BottlePlan& bottle);

/// The station, its floor, and the way to whatever follows.
LevelPlan& Wash(LevelPlan& plan, float capacity, std::string tutorial = {});
/// Likewise with the shortest floor, for the middle of a level.
LevelPlan& Rinse(LevelPlan& plan, float capacity);

}  // namespace sudsway::plans
