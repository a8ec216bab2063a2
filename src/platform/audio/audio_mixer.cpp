/*
 * Mixes all voices into one mono block on the device's thread, while the main thread starts,
 * adjusts and stops them under the same mutex. Changes of volume and stops only set targets, which
 * Mix approaches sample by sample. Clips without samples are made on a worker thread outside the
 * lock; until then their voices wait silently at their starting position. The sum then passes the
 * limiter and, last, the master gain.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace sudsway::platform {
namespace {

// The step per sample of a ramp from 0 to 1: 0.002 seconds are about 88 samples, so 1/88.
constexpr float PerSample(float seconds) {
    return 1 / (seconds * AudioClip::kSampleRate);
}

// Short enough to keep the snap of a pop, long enough not to click.
constexpr float kRise = PerSample(0.002f);
constexpr float kFall = PerSample(0.02f);
// A factor per sample: the remembered peak falls to about 37% in 0.15 seconds.
constexpr float kLimiterRecovery = 1 - PerSample(0.15f);
/// The limiter leaves anything quieter alone.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.98f;
/// Spreads the starting points of loops evenly and without pattern.
constexpr double kGoldenShare = 0.6180339887;

// Moves one step at most and lands exactly on the target, which the test for a gain of 0 in Mix
// relies on.
float Approach(float gain, float target) {
    return std::clamp(target, gain - kFall, gain + kRise);
}

}  // namespace

// The thread is the last member, so it starts when the others exist and is joined before they go.
// Keep it last.
AudioMixer::AudioMixer() : synthesiser_([this](const std::stop_token& stop) { SynthesiseClips(stop); }) {}

std::uint64_t AudioMixer::Start(ClipPtr clip, VoiceSettings settings) {
    const std::scoped_lock lock(mutex_);
    if (voices_.size() >= kMaxVoices && !settings.loop) return 0;
    // The voice is not in the list yet, but the lock is still held, so the worker cannot look
    // before it is.
    if (!clip->hasSamples()) voiceStarted_.notify_one();
    Voice& voice = voices_.emplace_back(Voice{++lastNumber_, std::move(clip), settings});
    // Two copies of one loop that start together would add up wave for wave, twice as loud and hollow.
    if (settings.loop) {
        // Taken from the stated length, since asking for the samples would make them on this
        // thread. Voice 1 starts 0.618 of the way in, voice 2 at 0.236.
        const double length = static_cast<double>(voice.clip->seconds()) * AudioClip::kSampleRate;
        voice.position = std::fmod(static_cast<double>(lastNumber_) * kGoldenShare, 1.0) * length;
    }
    return lastNumber_;
}

void AudioMixer::Adjust(std::uint64_t voice, VoiceSettings settings) {
    const std::scoped_lock lock(mutex_);
    if (Voice* found = Find(voice)) found->settings = settings;
}

void AudioMixer::Stop(std::uint64_t voice) {
    const std::scoped_lock lock(mutex_);
    // Only marks the voice: Mix fades it and then removes it. One still waiting for samples has a
    // gain of 0 and goes unheard.
    if (Voice* found = Find(voice)) found->isStopping = true;
}

void AudioMixer::SetMasterVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    masterVolume_ = volume;
    // With nothing playing a jump cannot click, and the next sound is not held back by a ramp.
    if (voices_.empty()) masterGain_ = volume;
}

void AudioMixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.clip->hasSamples()) voice.AddTo(output);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.hasEnded || (voice.isStopping && voice.gain == 0); });
    for (float& sample : output) {
        masterGain_ = Approach(masterGain_, masterVolume_);
        sample = Limit(sample) * masterGain_;
    }
}

void AudioMixer::Voice::AddTo(std::span<float> output) {
    const std::span<const float> samples = clip->samples();
    const auto length = static_cast<double>(samples.size());
    for (float& sum : output) {
        if (position >= length) {
            // An empty clip ends even as a loop, which also keeps fmod from dividing by 0.
            hasEnded = !settings.loop || samples.empty();
            if (hasEnded) return;
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const float next = samples[index + 1 < samples.size() ? index + 1 : 0];
        const float sample = std::lerp(samples[index], next, static_cast<float>(position - index));
        // A one-shot fades over its last 88 or so samples, so that a clip cut off mid-wave does
        // not click.
        const float endFade = settings.loop ? 1 : std::min(1.0f, static_cast<float>(length - position) * kRise);
        gain = Approach(gain, isStopping ? 0 : settings.volume);
        sum += sample * gain * endFade;
        position += settings.pitch;
    }
}

AudioMixer::Voice* AudioMixer::Find(std::uint64_t number) {
    const auto found = std::ranges::find(voices_, number, &Voice::number);
    return found == voices_.end() ? nullptr : &*found;
}

/// Turns the whole mix down while it is loud, which keeps the shape of the waves.
float AudioMixer::Limit(float sample) {
    recentPeak_ = std::max({std::abs(sample), recentPeak_ * kLimiterRecovery, kKnee});
    if (recentPeak_ == kKnee) return sample;
    constexpr float kHeadroom = kCeiling - kKnee;
    // A peak of 1.5 is brought to about 0.978, a factor of 0.65. The curve never passes kCeiling,
    // however loud the sum.
    const float allowedPeak = kKnee + kHeadroom * std::tanh((recentPeak_ - kKnee) / kHeadroom);
    return sample * allowedPeak / recentPeak_;
}

void AudioMixer::SynthesiseClips(const std::stop_token& stop) {
    ClipPtr wanted;
    const auto findWanted = [&] {
        const auto waiting =
            std::ranges::find_if(voices_, [](const Voice& voice) { return !voice.clip->hasSamples(); });
        wanted = waiting == voices_.end() ? nullptr : waiting->clip;
        return wanted != nullptr;
    };
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop if a clip is still wanted, hence the second test.
    // `wanted` shares ownership, so the clip survives its voice being erased while the lock is
    // open.
    while (voiceStarted_.wait(lock, stop, findWanted) && !stop.stop_requested()) {
        lock.unlock();
        wanted->samples();
        lock.lock();
    }
}

}  // namespace sudsway::platform
