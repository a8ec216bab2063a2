#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sudsway::platform {

/// A mono sound of known length whose samples are made when it is first heard.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise);

    const std::string& name() const;
    float seconds() const;
    std::span<const float> samples() const;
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
    bool isPlaying() const;
    /// Plays a sound over whatever else is playing.
    void PlayOneShot(const ClipPtr& sound, float volumeScale = 1);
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
