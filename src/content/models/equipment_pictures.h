#pragma once

#include "platform/ui/sprite.h"

namespace sudsway::content {

/// The hose of a tier, drawn from its model.
Sprite HosePicture(int tier);
/// A full bottle.
Sprite BottlePicture();
/// A splashing drop of a water colour.
Sprite LiquidPicture(Color deep, Color pale);

}  // namespace sudsway::content
