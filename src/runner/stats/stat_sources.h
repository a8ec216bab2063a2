#pragma once

#include <string_view>

#include "core/save/saved_value.h"
#include "platform/scene/object.h"
#include "runner/stats/power.h"

namespace sudsway::runner {

/// What the families of sources share: the value is the default plus the diminished count.
class StatSource : public Object, public IPower {
public:
    float DefaultValue() const override { return defaultValue_; }
    float PowerValue() const override;

protected:
    StatSource(float worth, float defaultValue) : worth_(worth), defaultValue_(defaultValue) {}

    /// Of one unit of the count, before remote multipliers.
    float worth() const { return worth_; }

private:
    float worth_;
    float defaultValue_;
};

/// A source that keeps its own count.
class CountedSource : public StatSource {
public:
    bool ResetOnLevelCompletion() const override { return resets_; }
    float CollectedCount() const override { return count_; }
    void SetCollectedCount(float count) override;
    void Reset() { SetCollectedCount(0); }

protected:
    CountedSource(float worth, float defaultValue, bool resets);

private:
    float count_ = 0;
    bool resets_;
};

/// The hose and the water colour that the player wears. It does not diminish.
class HoseSource : public CountedSource {
public:
    HoseSource(float worth, float defaultValue, bool resets = true) : CountedSource(worth, defaultValue, resets) {}

    float DiminishingStep() const override;
    float DiminishingMultiplier() const override { return 0; }
    int MaxDiminishingCount() const override { return 1; }
    float BonusMultiplier() const override;
};

/// The bonus gates passed in this level.
class GateSource final : public CountedSource {
public:
    explicit GateSource(float worth) : CountedSource(worth, 0, true) {}

    float DiminishingStep() const override;
    float DiminishingMultiplier() const override;
    int MaxDiminishingCount() const override;
    float BonusMultiplier() const override { return worth(); }
};

/// A bought upgrade, whose count is its saved level.
class UpgradeSource final : public StatSource {
public:
    UpgradeSource(float worth, core::SavedInt level) : StatSource(worth, 0), level_(level) {}

    bool ResetOnLevelCompletion() const override { return false; }
    float CollectedCount() const override { return static_cast<float>(level_()); }
    void SetCollectedCount(float) override {}
    float DiminishingStep() const override;
    float DiminishingMultiplier() const override;
    int MaxDiminishingCount() const override;
    float BonusMultiplier() const override;

private:
    core::SavedInt level_;
};

/// Battle-pass rewards, which count like a hose's bonus and are saved.
class BattlePassSource final : public HoseSource {
public:
    const std::string_view id;

    BattlePassSource(std::string_view key, float worth, bool resets);

    void SetCollectedCount(float count) override;
    void Save() const;
};

/// The twelve sources of an app run. PlayerData hands them out.
struct StatSources {
    HoseSource hosePower, hoseSpeed, hoseRange;
    GateSource gatePower, gateSpeed, gateRange;
    UpgradeSource upgradePower, upgradeSpeed, upgradeRange;
    BattlePassSource battlePassPower, battlePassSpeed, battlePassRange;

    StatSources();
};

}  // namespace sudsway::runner
