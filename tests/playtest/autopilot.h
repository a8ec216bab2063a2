#pragma once

#include "platform/fwd.h"

namespace sudsway::playtest {

class Session;

enum class Style {
    Idle,  ///< Steers only at a car, and declines everything.
    Good,  ///< Aims, and buys with money.
    Ads,   ///< Also takes every video.
};

/// Plays one frame of a run, or of a wash by hand in the yard. It reads the scene as it likes, but acts only through
/// the pointer, which it keeps down while the level runs and lifts when it is over.
void SteerFrame(Session& session, Style style);

}  // namespace sudsway::playtest
