#pragma once

#include "platform/fwd.h"

namespace sudsway::meta {

/// What a reward grants. The numbers appear in data files.
enum class RewardType {
    Money,
    Ticket,
    Chest,
    Power,
    Speed,
    Range,
    BucketCapacity,
    PressureLevel,
    HoseLevel,
    NoAds,
    DoubleWater,
    Rainfall,
    DoublePower,
    DoubleRange,
    CleanPoint,
    DoubleCleaningPoint,
};

}  // namespace sudsway::meta
