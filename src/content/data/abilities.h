#pragma once

#include "runner/abilities/ability_data.h"

namespace sudsway::content {

/// The booster of a kind, for the app run. Throws for a kind that the game does not have.
runner::AbilityData& Booster(runner::AbilityType type);

}  // namespace sudsway::content
