/*
 * Passes a preset to the device only when one is provided, the player's switch is on and the app
 * has focus. Otherwise the pulse is dropped, not kept for later. Both flags start as true.
 */
#include "platform/services/haptics.h"

#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

const PerRun<bool> hapticsEnabled{true};
const PerRun<bool> hasFocus{true};

}  // namespace

void LocalHapticDevice::Play(HapticPreset preset) {
    ++pulses;
    lastPreset = preset;
}

bool Haptics::IsEnabled() {
    return *hapticsEnabled;
}

void Haptics::SetEnabled(bool enabled) {
    *hapticsEnabled = enabled;
}

void Haptics::ProcessApplicationFocus(bool focused) {
    *hasFocus = focused;
}

void Haptics::Play(HapticPreset preset) {
    IHapticDevice* device = FindService<IHapticDevice>();
    if (device && IsEnabled() && *hasFocus) device->Play(preset);
}

}  // namespace sudsway::platform
