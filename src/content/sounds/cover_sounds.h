#pragma once

#include "platform/audio/audio_source.h"

/// The sounds of gates and bottles.
namespace sudsway::content::sound {

// Loops, for water on each kind of cover.
const ClipPtr& Scrub();
const ClipPtr& Sizzle();
const ClipPtr& Suds();
const ClipPtr& Thaw();
const ClipPtr& Creak();
const ClipPtr& Rattle();

// Loops, for water that goes in and out.
const ClipPtr& Filling();
const ClipPtr& Pouring();

const ClipPtr& Squeak();
const ClipPtr& BottleFull();
const ClipPtr& GatePassed();

}  // namespace sudsway::content::sound
