#pragma once

#include "platform/fwd.h"

namespace sudsway::runner {

/// One source of one of the stream's stats. Its value follows from a collected count, with diminishing returns.
class IPower {
public:
    virtual ~IPower() = default;

    /// Whether the count goes back to 0 for the next level.
    virtual bool ResetOnLevelCompletion() const = 0;
    /// What it adds with a count of 0.
    virtual float DefaultValue() const = 0;
    virtual float CollectedCount() const = 0;
    virtual void SetCollectedCount(float count) = 0;
    /// What it adds now.
    virtual float PowerValue() const = 0;
    /// How much of the count makes one step.
    virtual float DiminishingStep() const = 0;
    /// How strongly each further step is damped.
    virtual float DiminishingMultiplier() const = 0;
    /// The step after which the damping stops growing.
    virtual int MaxDiminishingCount() const = 0;
    /// The worth of one unit of the count before damping.
    virtual float BonusMultiplier() const = 0;

    void Collect(float amount) { SetCollectedCount(CollectedCount() + amount); }
};

}  // namespace sudsway::runner
