#pragma once

#include "platform/fwd.h"

namespace sudsway::runner {

class HoseWater;

/// Anything that water can act on.
class IWaterTarget {
public:
    virtual ~IWaterTarget() = default;

    /// Receives this frame's water. `water` is null when it comes from rain or a relay and not from a stream.
    virtual void Hit(float hitPower, HoseWater* water) = 0;
    virtual bool ShowWaterSplashes() const = 0;
    /// Whether a stream on this target throws up dirt.
    virtual bool ShowDirtSplashes() const = 0;
    virtual bool PlayHaptic() const = 0;
};

}  // namespace sudsway::runner
