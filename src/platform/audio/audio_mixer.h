#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/audio/audio_source.h"

namespace sudsway::platform {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Sums the playing sounds into one mono stream that neither clicks nor clips. It is a service that exists only while
/// something listens: see OpenAudioDevice. The main thread steers it and the device's thread pulls from it; a third
/// makes the samples of new clips, so that neither waits for them.
class AudioMixer {
public:
    static constexpr std::size_t kMaxVoices = 48;

    AudioMixer();

    /// Returns the voice's number, or 0 when too many are playing. A loop is never refused.
    std::uint64_t Start(ClipPtr clip, VoiceSettings settings);
    // Both ignore a voice that has ended.
    void Adjust(std::uint64_t voice, VoiceSettings settings);
    void Stop(std::uint64_t voice);
    void SetMasterVolume(float volume);

    /// Fills `output` with the next samples, all within -1..1.
    void Mix(std::span<float> output);

private:
    struct Voice {
        std::uint64_t number;
        ClipPtr clip;
        VoiceSettings settings;
        double position = 0;
        /// Follows the volume gradually.
        float gain = 0;
        bool isStopping = false;
        bool hasEnded = false;

        void AddTo(std::span<float> output);
    };

    Voice* Find(std::uint64_t number);
    float Limit(float sample);
    void SynthesiseClips(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any voiceStarted_;
    std::vector<Voice> voices_;
    std::uint64_t lastNumber_ = 0;
    float masterVolume_ = 1;
    float masterGain_ = 1;
    float recentPeak_ = 0;
    std::jthread synthesiser_;
};

}  // namespace sudsway::platform
