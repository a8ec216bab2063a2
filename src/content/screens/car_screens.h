#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// Tells the player how to wash a car, for as long as one is being washed.
void AddCarWashHint(Node& scene);
/// The sale of a washed car.
void AddCarSaleScreen(Node& scene);
/// The way into the rental yard, for a column of the menu. Returns the button.
Node& AddRentalButton(Node& column);

}  // namespace sudsway::content
