#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sudsway::platform {

struct VoiceSettings;

/// A mono sound of known length whose samples are made when it is first heard.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise);

    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }
    /// Makes the samples if need be, on whichever thread asks first.
    std::span<const float> samples() const;
    bool hasSamples() const { return hasSamples_; }

private:
    std::string name_;
    float seconds_;
    std::function<std::vector<float>()> synthesise_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> hasSamples_ = false;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Plays sounds. Whether it is playing follows the frame clock, so the answer is the same without a device.
/// It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Plays `clip` from its start.
    void Play();
    /// Stops `clip` and the one-shots.
    void Stop();
    /// Whether `clip` or a one-shot is playing.
    bool isPlaying() const { return !sounds_->empty(); }
    /// Plays a sound over whatever else is playing.
    void PlayOneShot(const ClipPtr& sound, float volumeScale = 1);

private:
    struct Sound {
        /// In the mixer; 0 when the sound is not heard.
        std::uint64_t voice;
        float seconds;
        float volumeScale;
        bool isOneShot;
        float elapsed = 0;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    void Begin(ClipPtr sound, float volumeScale, bool isOneShot);
    void StopSounds(bool oneShotsToo);
    VoiceSettings SettingsOf(const Sound& sound) const;

    NotCloned<std::vector<Sound>> sounds_;
};

/// What applies to all sound.
class Audio {
public:
    /// Raised for every sound that starts.
    static inline StaticEvent<const AudioClip&> OnPlayed;

    /// While paused nothing is heard, and sounds that start are not saved up for later.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace sudsway::platform
