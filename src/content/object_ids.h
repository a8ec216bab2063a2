#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The "objectId" by which a level text names each template. Level files depend on these numbers.
enum ObjectId {
    kPlatformId = 1,
    kDirtEndingId = 2,
    kMultiplierEndingId = 3,
    kMoneyStackId = 4,
    kBillId = 5,

    kBonusGateId = 10,
    kBonusGateGroupId = 11,
    kWaterBottleId = 12,
    kWaterBottleGroupId = 13,

    kWashingStationId = 20,
    kDirtAreaId = 21,
    kUpgradeGateRowId = 22,
    kShortDirtAreaId = 25,
    kLongDirtAreaId = 26,

    kObstacleId = 30,
    kTargetableObstacleId = 31,
    kBreakableGlassId = 32,
    kFanId = 33,
    kWaterBallId = 34,
    kWallId = 35,
    kVacuumId = 36,
    kOilThrowerId = 37,
    kGroundEffectId = 38,
    kSpeedZoneId = 39,

    kBalloonId = 40,
    kCannonId = 41,
    kShowerId = 42,
    kSplitterId = 43,
    kWatermillId = 44,
    kPortalId = 45,
};

}  // namespace sudsway::content
