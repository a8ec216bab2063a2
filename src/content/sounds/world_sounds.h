#pragma once

#include "platform/audio/audio_source.h"

/// The sounds of the hose, the washer, the relays and the piles at the end of the runway.
namespace sudsway::content::sound {

// Loops.
/// The jet leaving the nozzle.
const ClipPtr& Spray();
/// Where the jet lands.
const ClipPtr& Splash();
/// The hand-held washer at work; its source's pitch tells the tiers apart.
const ClipPtr& Washer();
/// Water on a pile of mud.
const ClipPtr& Squelch();
/// The paddles of a turning watermill.
const ClipPtr& Watermill();
/// Water stretching a balloon.
const ClipPtr& Inflate();

/// A chest that opens on coins.
const ClipPtr& ChestOpen();

}  // namespace sudsway::content::sound
