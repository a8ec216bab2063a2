#pragma once

#include "platform/audio/audio_source.h"

/// The sounds of the lucky wheel.
namespace sudsway::content::sound {

/// The pins' clatter, which slows with the wheel.
const ClipPtr& WheelSpin();
const ClipPtr& WheelStart();
const ClipPtr& WheelJackpot();
/// The slice's prize shows.
const ClipPtr& WheelWin();
/// The prize lands in the money bar.
const ClipPtr& WheelPaid();

}  // namespace sudsway::content::sound
