#pragma once

#include "content/models/hose_models.h"

namespace sudsway::content {

inline constexpr int kWasherModelCount = 7;

/// A pressure washer, held at the origin and pointing along z. A tier beyond the last gives the last.
const HoseModel& WasherModelOf(int tier);
/// White. A coil that hangs from a washer's tail.
const MeshPtr& WasherCoil();
/// White. The hose from a washer in the hand, back past the camera.
const MeshPtr& WasherFeed();

}  // namespace sudsway::content
