#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The rental yard: a row of parking bays with the player's cars.
void BuildRentalScene(Node& scene);

}  // namespace sudsway::content
