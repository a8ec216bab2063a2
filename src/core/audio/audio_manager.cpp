/*
 * Plays one-shot sounds with a cooldown and applies the saved sound and vibration settings, both
 * at start and when they are toggled.
 */
#include "core/audio/audio_manager.h"

#include "core/flow/kept_instance.h"
#include "platform/scene/time.h"
#include "platform/services/haptics.h"

namespace sudsway::core {
namespace {

constexpr int kOn = 0, kOff = -1;

// Saves first, then reads the setting back for the result.
bool Flip(const SavedInt& toggle) {
    toggle.Set(AudioManager::IsOn(toggle) ? kOff : kOn);
    return AudioManager::IsOn(toggle);
}

}  // namespace

void PlayableClip::Play() {
    // A refused trigger doesn't extend the wait. With a cooldown of 0.1, triggers at 1.00, 1.05
    // and 1.12 play the first and the third.
    if (Time::Now() - lastPlayTime < cooldown) return;
    lastPlayTime = Time::Now();
    if (source && clip) source->PlayOneShot(clip);
}

void AudioManager::Awake() {
    KeepFirstInstance(instance, *this);
}

void AudioManager::Start() {
    Audio::SetPaused(!IsOn(SoundToggle));
    Invoke(0, [] { Haptics::SetEnabled(VibrationToggle() == kOn); });
}

void AudioManager::Play(PlayableClip AudioManager::*sound) {
    if (instance) (*instance.*sound).Play();
}

bool AudioManager::IsOn(const SavedInt& toggle) {
    // Any value but -1 counts as on.
    return toggle() != kOff;
}

bool AudioManager::ToggleSound() {
    const bool on = Flip(SoundToggle);
    Audio::SetPaused(!on);
    return on;
}

bool AudioManager::ToggleMusic() {
    // Only the saved setting changes here; no audio is paused or resumed.
    return Flip(MusicToggle);
}

bool AudioManager::ToggleVibration() {
    const bool on = Flip(VibrationToggle);
    Haptics::SetEnabled(on);
    return on;
}

void CustomHapticManager::PlayBasic() {
    Haptics::Play(HapticPreset::LightImpact);
}

}  // namespace sudsway::core
