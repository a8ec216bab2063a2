#pragma once

#include "meta/rental/rental_car_ui.h"

namespace sudsway::content {

/// The card over a parking spot, on a canvas in the world. It starts out locked.
meta::RentalCarUI& AddRentalCard(Node& spot);

}  // namespace sudsway::content
