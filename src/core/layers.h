#pragma once

#include <string_view>

#include "platform/fwd.h"

namespace sudsway::core {

/// The layers by which rays, contacts and cameras tell objects apart.
namespace layer {
inline constexpr int kDefault = 0;
/// Drawn by the metaballs pass, which merges neighbouring droplets.
inline constexpr int kMetaballs = 4;
/// The floor under the hand-held washer.
inline constexpr int kFloor = 6;
inline constexpr int kDirt = 7;
inline constexpr int kHoseRaycastTarget = 8;
inline constexpr int kHoseCarTarget = 9;
/// Knocks the character back.
inline constexpr int kObstacle = 10;
inline constexpr int kWall = 11;
inline constexpr int kWaterRoad = 12;
inline constexpr int kPlayer = 13;
/// Small things, which are not drawn from afar.
inline constexpr int kDetail = 14;
/// What stands beside the runway, which is not drawn where the fog hides it whole.
inline constexpr int kScenery = 15;
/// The character's gloves. The camera never fades them, also where the free hand rides on a bottle that it let go of,
/// and nothing else may reach them.
inline constexpr int kHand = 16;
}  // namespace layer

/// The tags by which the character recognises what it touches.
namespace tag {
inline constexpr std::string_view kWashingEnterTrigger = "WashingEnterTrigger";
inline constexpr std::string_view kWashingExitTrigger = "WashingExitTrigger";
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kObstacle = "Obstacle";
inline constexpr std::string_view kWaterOffTrigger = "WaterOffTrigger";
inline constexpr std::string_view kCarEnterTrigger = "CarEnterTrigger";
inline constexpr std::string_view kEndCheckpoint = "EndCheckpoint";
inline constexpr std::string_view kOilZone = "OilZone";
}  // namespace tag

}  // namespace sudsway::core
