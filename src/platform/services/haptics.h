#pragma once

#include "platform/fwd.h"

namespace sudsway::platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The device's vibration motor, an optional service of the App.
class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;

    virtual void Play(HapticPreset preset) = 0;
};

/// A desktop has no motor, and pulses come too often to log, so this only counts them.
class LocalHapticDevice final : public IHapticDevice {
public:
    int pulses = 0;
    HapticPreset lastPreset = HapticPreset::Selection;

    void Play(HapticPreset preset) override;
};

/// Vibration, behind the player's switch.
class Haptics {
public:
    /// On when a run starts.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// Holds the motor still while something else has the screen, whatever the switch says.
    static void ProcessApplicationFocus(bool focused);

    static void Play(HapticPreset preset);
};

}  // namespace sudsway::platform
