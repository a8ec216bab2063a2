#pragma once

#include "meta/upgrades/upgrade_data.h"

namespace sudsway::meta {

/// A track over one saved level. A change prices the next level, then raises its own OnUpgrade and its class's
/// OnUpgraded.
class LevelledUpgrade : public UpgradeData {
public:
    void Initialize() override;
    void Upgrade(int levelCount) override;
    StaticEvent<>& Upgraded() override { return upgraded_; }

protected:
    LevelledUpgrade(core::SavedInt saved, StaticEvent<>& upgraded) : saved_(saved), upgraded_(upgraded) {}

    /// One level down, unless it is at 0.
    void Downgrade();

private:
    void Change(int levelCount);

    core::SavedInt saved_;
    StaticEvent<>& upgraded_;
};

class PowerUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    PowerUpgrade();
};

class SizeUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    SizeUpgrade();
};

class RateUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    RateUpgrade();
};

class IncomeUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    IncomeUpgrade();
    /// For code that wrote the saved level itself.
    static void NotifyUpgraded() { OnUpgraded.Raise(); }
};

class HoseUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    HoseUpgrade();
    void Upgrade(int levelCount) override;
    using LevelledUpgrade::Downgrade;
    /// For code that wrote the saved level itself.
    static void NotifyUpgraded() { OnUpgraded.Raise(); }
};

class PressureWasherUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    PressureWasherUpgrade();
    using LevelledUpgrade::Downgrade;
    /// For code that wrote the saved level itself.
    static void NotifyUpgraded() { OnUpgraded.Raise(); }
};

class BucketUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    BucketUpgrade();
    using LevelledUpgrade::Downgrade;
};

class LiquidColorUpgrade final : public LevelledUpgrade {
public:
    static inline StaticEvent<> OnUpgraded;

    LiquidColorUpgrade();
    using LevelledUpgrade::Downgrade;
};

/// It has no level: the offer records the skin, and this only announces it.
class HandSkinUpgrade final : public UpgradeData {
public:
    static inline StaticEvent<> OnUpgraded;

    void Initialize() override {}
    void Upgrade(int levelCount) override;
    StaticEvent<>& Upgraded() override { return OnUpgraded; }
};

/// Every track of the game.
struct UpgradeTracks {
    PowerUpgrade power;
    SizeUpgrade size;
    RateUpgrade rate;
    IncomeUpgrade income;
    HoseUpgrade hose;
    PressureWasherUpgrade pressureWasher;
    BucketUpgrade bucket;
    LiquidColorUpgrade liquidColor;
    HandSkinUpgrade handSkin;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::meta
