#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace sudsway::runner {

/// The numbers appear in data files.
enum class AbilityType {
    doubleHose,
    rain,
    doublePower,
    doubleSpeed,
    DoubleRange,
    doublePressureWasher,
    tripleHose,
    DoubleCleaningPoint,
};

/// One booster: what it is called, when it unlocks, and what the player has of it. It lives for the app run.
class AbilityData final : public Object {
public:
    static inline StaticEvent<AbilityData&> OnAbilityUsed;
    static inline StaticEvent<AbilityData&> OnAbilityStopped;

    Event<> OnUsed;
    /// Until the level is completed, also across a reload of its scene.
    bool UsedInLevel = false;

    /// Its saved keys begin with this.
    std::string objectName;
    AbilityType type = AbilityType::doubleHose;
    /// The name also names its videos' placements.
    std::string Name, Description;
    int DefaultLevelToUnlock = 0;
    std::string RemoteNameForLevelToUnlock;
    Sprite BackgroundImage, ButtonImage;

    void Use();
    void Stop() { OnAbilityStopped.Raise(*this); }

    bool IsUnlocked() const;
    bool PopupShownOnce() const;
    void SetPopupShownOnce(bool shown);
    /// It is on in every level.
    bool PermanentlyUnlocked() const;
    void SetPermanentlyUnlocked(bool unlocked);

    // The timed unlock, by the device's local clock.

    /// In seconds.
    std::int64_t LimitedUnlockDuration() const;
    /// In ticks.
    std::int64_t LimitedUnlockStartTime() const;
    double LimitedUnlockDurationLeft() const;
    bool LimitedUnlockActive() const { return LimitedUnlockDurationLeft() > 0; }
    /// Lengthens the one that runs, or begins one.
    void AddLimitedUnlock(int minutes);
};

}  // namespace sudsway::runner
