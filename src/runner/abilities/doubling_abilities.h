#pragma once

#include "runner/abilities/ability.h"

// The boosters that double one figure. Each starts every level scene switched off.

namespace sudsway::runner {

/// Doubles the stat of the stream that `Kind` stands for; each kind has statics of its own.
template <typename Kind>
class DoubledStat : public LevelAbility {
public:
    static inline PerRun<int> Multiplier{1};
    static inline StaticEvent<> Used, Ended;

    void Use() override {
        IsActive = true;
        *Multiplier = 2;
        Used.Raise();
    }

    void OnEnd() override {
        IsActive = false;
        *Multiplier = 1;
        Ended.Raise();
    }

private:
    void Awake() override {
        LevelAbility::Awake();
        *Multiplier = 1;
    }
};

class DoublePower final : public DoubledStat<DoublePower> {};
class DoubleRange final : public DoubledStat<DoubleRange> {};

/// Doubles the clean points that the washer earns.
class DoubleCP final : public LevelAbility {
public:
    static inline PerRun<bool> Active;
    static inline StaticEvent<> Used, Ended;

    void Use() override {
        IsActive = *Active = true;
        Used.Raise();
    }

    void OnEnd() override {
        IsActive = *Active = false;
        Ended.Raise();
    }

private:
    void Awake() override {
        LevelAbility::Awake();
        *Active = false;
    }
};

}  // namespace sudsway::runner
