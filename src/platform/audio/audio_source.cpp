/*
 * Runs each source's sounds on the frame clock and mirrors them in the mixer when there is one.
 * Begin records a sound and may start a voice, LateUpdate passes on current settings and drops
 * what has finished, and StopSounds ends both sides together. The master volume is kept apart in
 * AudioSystem, which combines the volume with two kinds of pause.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/math.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

/// Keeps the mixer's master volume in step with the switches and with the app's pause.
class AudioSystem final : public System {
public:
    float volume = 1;
    bool isPaused = false;

    void Run(Phase phase) override {
        // Applied every frame, because the app's own pause can change without a call to Audio.
        if (phase == Phase::Commit) Apply();
    }

    void Apply() const {
        const bool isSilent = isPaused || App::Current().isPaused();
        if (AudioMixer* mixer = FindService<AudioMixer>()) mixer->SetMasterVolume(isSilent ? 0 : volume);
    }
};

AudioSystem& Master() {
    return System::Get<AudioSystem>();
}

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise)
    : name_(std::move(name)), seconds_(seconds), synthesise_(std::move(synthesise)) {}

std::span<const float> AudioClip::samples() const {
    // A second thread that asks meanwhile waits for the first. The flag is set last, so whoever
    // sees it true gets finished samples without that wait.
    std::call_once(once_, [this] {
        samples_ = synthesise_();
        hasSamples_ = true;
    });
    return samples_;
}

void AudioSource::Play() {
    // Only the source's own clip is cut off; its one-shots play on.
    StopSounds(false);
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const ClipPtr& sound, float volumeScale) {
    Begin(sound, volumeScale, true);
}

void AudioSource::Stop() {
    StopSounds(true);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (sounds_->empty()) return;
    AudioMixer* mixer = FindService<AudioMixer>();
    for (Sound& sound : *sounds_) {
        const VoiceSettings settings = SettingsOf(sound);
        // Voice numbers start at 1, so a sound with voice 0 matches nothing in the mixer.
        if (mixer) mixer->Adjust(sound.voice, settings);
        // Pitch shortens a sound: 2 seconds at pitch 2 are over after 1.
        sound.elapsed += Time::UnscaledDelta() * settings.pitch;
        // Wrapped below its length, a loop never meets the test for finished sounds.
        if (settings.loop) sound.elapsed = std::fmod(sound.elapsed, sound.seconds);
    }
    // The mixer runs a little behind the frames, so a finished sound is left to ring out by itself.
    std::erase_if(*sounds_, [](const Sound& sound) { return sound.elapsed >= sound.seconds; });
}

void AudioSource::Begin(ClipPtr sound, float volumeScale, bool isOneShot) {
    // Written as a negation so that a NaN length is turned away too. A length of 0 would break the
    // wrap in LateUpdate.
    if (!sound || !(sound->seconds() > 0) || !isActiveAndEnabled()) return;
    Sound& started = sounds_->emplace_back(Sound{0, sound->seconds(), volumeScale, isOneShot});
    // The source's own clip runs on unheard through a pause, so that a loop is there when the sound comes back.
    const bool isWanted = !Audio::IsPaused() || !isOneShot;
    AudioMixer* mixer = FindService<AudioMixer>();
    if (mixer && isWanted) started.voice = mixer->Start(sound, SettingsOf(started));
    // Raised last: a handler may play another sound on this source, which can move the list and
    // leave `started` dangling.
    Audio::OnPlayed.Raise(*sound);
}

void AudioSource::StopSounds(bool oneShotsToo) {
    std::erase_if(*sounds_, [&](const Sound& sound) {
        if (sound.isOneShot && !oneShotsToo) return false;
        if (AudioMixer* mixer = FindService<AudioMixer>()) mixer->Stop(sound.voice);
        return true;
    });
}

VoiceSettings AudioSource::SettingsOf(const Sound& sound) const {
    // A volume of 0.5 with a scale of 3 gives 1, not 1.5. The lowest pitch is above 0, so every
    // sound moves on towards its end.
    return {Clamp01(volume * sound.volumeScale), Clamp(pitch, kLowestPitch, kHighestPitch), loop && !sound.isOneShot};
}

void Audio::SetPaused(bool paused) {
    Master().isPaused = paused;
    Master().Apply();
}

bool Audio::IsPaused() {
    return Master().isPaused;
}

void Audio::SetVolume(float volume) {
    Master().volume = Clamp01(volume);
    Master().Apply();
}

float Audio::Volume() {
    return Master().volume;
}

}  // namespace sudsway::platform
