/*
 * Builds clips from recipes: each layer is made as its own run of samples or straight over the
 * whole clip, and added to one buffer that Finish scales and hands over. A recipe runs when its
 * clip's samples are first needed, with a random sequence seeded from the name. Calls in a recipe
 * are order-dependent, since Tremolo and Echo work on what is there already. In loops, layers that
 * run past the end wrap to the start, and steady waves are fitted to whole cycles.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/math.h"

namespace sudsway::platform {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kLoudest = 0.9f;
/// Nothing is made above this, where it would fold back as a harsh whine.
constexpr float kHighestPitch = 0.4f * kRate;

std::size_t SampleCount(float seconds) {
    return std::max(RoundToInt(seconds * kRate), 0);
}

float Sine(double cycles) {
    // The whole cycles are dropped while still in double; as a float, a long run of them would
    // blur the phase.
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// Only the first few harmonics, which keeps every wave soft.
float Oscillate(Wave wave, double cycles, float pitch) {
    const int lastHarmonic = wave == Wave::Sine ? 1 : 7;
    const int stride = wave == Wave::Saw ? 1 : 2;
    float sum = 0;
    // Harmonics too high to be made are left out: at a pitch of 3000, the 5th at 15000 stays and
    // the 7th at 21000 goes.
    for (int n = 1; n <= lastHarmonic && n * pitch < kHighestPitch; n += stride) {
        // Over the odd harmonics this alternates, + for 1 and 5, - for 3 and 7, as a triangle's
        // series needs.
        const float sign = n % 4 == 1 ? 1 : -1;
        sum += Sine(cycles * n) * (wave == Wave::Triangle ? sign / (n * n) : 1.0f / n);
    }
    return sum;
}

float Glide(float from, float to, float share) {
    // Equal times give equal ratios, as the ear hears pitch: from 400 to 1600, halfway is 800. A
    // target of 0 or less means no glide.
    return to > 0 ? from * std::pow(to / from, share) : from;
}

void Shape(std::vector<float>& layer, const Envelope& envelope) {
    constexpr float kShortestFade = 0.001f;
    const float seconds = layer.size() / kRate;
    const float attack = std::max(envelope.attack, kShortestFade);
    // The release takes what attack and hold leave: 0.5 seconds with 0.1 each fall away over the
    // last 0.3. If nothing is left, a millisecond remains, which avoids both a click and a
    // division by 0.
    const float release = std::max(seconds - attack - envelope.hold, kShortestFade);
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const float time = i / kRate;
        layer[i] *= Clamp01(time / attack) * std::pow(Clamp01((seconds - time) / release), envelope.curve);
    }
}

/// A state-variable filter, which stays stable while its pitch moves.
class Filter {
public:
    Filter(NoiseFilter kind, float resonance) : kind_(kind), damping_(1 / std::max(resonance, 0.1f)) {}

    // The tangent runs off to infinity at half the sample rate, so the upper bound keeps the step
    // finite.
    void Tune(float pitch) { step_ = std::tan(kPi * Clamp(pitch, 10, kHighestPitch) / kRate); }

    float Pass(float input) {
        // The high band is solved first from the two stored states, because band and low are both
        // built on it. The states are then moved on for the next sample.
        const float high = (input - (damping_ + step_) * band_ - low_) / (1 + step_ * (damping_ + step_));
        const float band = band_ + step_ * high;
        const float low = low_ + step_ * band;
        band_ = band + step_ * high;
        low_ = low + step_ * band;
        if (kind_ == NoiseFilter::BandPass) return band;
        return kind_ == NoiseFilter::LowPass ? low : high;
    }

private:
    NoiseFilter kind_;
    float damping_;
    float step_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// Gives filtered noise peaks of about 1, however little of it the filter let through.
void Level(std::vector<float>& noise) {
    constexpr float kTypicalLevel = 0.33f;
    const float energy = std::inner_product(noise.begin(), noise.end(), noise.begin(), 0.0f);
    // Empty or fully silent noise has no level to scale from.
    if (energy == 0) return;
    // Brings the root mean square to 0.33: noise at 0.05 is raised 6.6 times.
    const float scale = kTypicalLevel / std::sqrt(energy / noise.size());
    for (float& sample : noise) sample *= scale;
}

ClipPtr MakeClip(std::string name, float seconds, bool isLoop, Recipe recipe) {
    const auto mix = [](std::uint32_t hash, unsigned char c) { return hash * 31 + c; };
    // The same name gives the same noise and bubbles on every run, and renaming a clip changes
    // them. Computed before the name is moved away.
    const std::uint32_t seed = std::accumulate(name.begin(), name.end(), std::uint32_t{1}, mix);
    return std::make_shared<AudioClip>(std::move(name), seconds, [=] {
        Synth synth(seconds, isLoop, seed);
        recipe(synth);
        return synth.Finish();
    });
}

}  // namespace

float Note(int step) {
    constexpr float kTonic = 523.251f;
    constexpr std::array kSemitones{0, 2, 4, 7, 9};
    // Rounds down for negative steps as well, which keeps the index within 0..4: step -1 is octave
    // -1, index 4, about 440; step 7 is octave 1, index 2, about 1318.
    const int octave = FloorToInt(step / 5.0);
    return kTonic * std::exp2(octave + kSemitones[step - octave * 5] / 12.0f);
}

// At least one sample, as Add and Seamless divide by the count.
Synth::Synth(float seconds, bool isLoop, std::uint32_t seed)
    : samples_(std::max<std::size_t>(SampleCount(seconds), 1)), isLoop_(isLoop), random_(seed) {}

void Synth::Tone(const ToneLayer& layer) {
    std::vector<float> tone(SampleCount(layer.seconds));
    double cycles = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        float pitch = Glide(layer.pitch, layer.glideTo, static_cast<float>(i) / tone.size());
        if (layer.vibrato != 0) pitch *= 1 + layer.vibrato * Sine(layer.vibratoRate * i / kRate);
        tone[i] = Oscillate(layer.wave, cycles, pitch);
        // The phase is summed up step by step, so a moving pitch bends the wave without a jump in
        // it.
        cycles += pitch / kRate;
    }
    Shape(tone, layer.envelope);
    Add(layer.at, tone, layer.gain);
}

void Synth::Noise(const NoiseLayer& layer) {
    std::vector<float> noise = WhiteNoise(SampleCount(layer.seconds));
    Filter filter(layer.filter, layer.resonance);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        filter.Tune(Glide(layer.pitch, layer.glideTo, static_cast<float>(i) / noise.size()));
        noise[i] = filter.Pass(noise[i]);
    }
    // Levelled before it is shaped; the other way round, the quiet parts of the envelope would
    // count in the average and make the rest louder.
    Level(noise);
    Shape(noise, layer.envelope);
    Add(layer.at, noise, layer.gain);
}

void Synth::Bubble(float at, float pitch, float gain) {
    // Rises by an octave in 90 ms: a pitch of 1000 goes from 850 to 1700.
    Tone({.at = at, .seconds = 0.09f, .pitch = pitch * 0.85f, .glideTo = pitch * 1.7f, .gain = gain});
}

void Synth::Bubbles(float at, float seconds, int count, int lowestStep, int highestStep, float gain) {
    for (int i = 0; i < count; ++i) {
        const float start = Between(at, at + seconds);
        // The + 1 gives highestStep as large a share as the others once rounded down. The three
        // draws follow a fixed order, and changing it would change each bubble.
        const int step = FloorToInt(Between(lowestStep, highestStep + 1));
        Bubble(start, Note(step), gain * Between(0.5f, 1));
    }
}

void Synth::Chime(float at, float pitch, float seconds, float gain) {
    // The overtones die first, and the highest is a little out of tune, as in a struck bar.
    Tone({.at = at, .seconds = seconds, .pitch = pitch, .gain = gain});
    Tone({.at = at, .seconds = seconds * 0.6f, .pitch = pitch * 2, .gain = gain * 0.3f});
    Tone({.at = at, .seconds = seconds * 0.25f, .pitch = pitch * 4.07f, .gain = gain * 0.15f});
}

void Synth::Melody(float at, float interval, std::initializer_list<int> steps, float seconds, float gain) {
    for (const int step : steps) {
        // Chimes longer than the interval ring on over the next ones.
        Chime(at, Note(step), seconds, gain);
        at += interval;
    }
}

void Synth::Hum(float pitch, float gain, Wave wave) {
    const double cyclesPerSample = Seamless(pitch) / kRate;
    // The unfitted pitch only decides which harmonics are made; the wave itself runs at the fitted
    // rate.
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * Oscillate(wave, i * cyclesPerSample, pitch);
}

void Synth::Hiss(float pitch, float gain, NoiseFilter kind, float resonance) {
    std::vector<float> noise = WhiteNoise(samples_.size());
    Filter filter(kind, resonance);
    filter.Tune(pitch);
    // A first lap leaves the filter as it will be at the end.
    for (const float sample : noise) filter.Pass(sample);
    for (float& sample : noise) sample = filter.Pass(sample);
    Level(noise);
    Add(0, noise, gain);
}

void Synth::Tremolo(float rate, float depth) {
    const double cyclesPerSample = Seamless(rate) / kRate;
    // A depth of 0.4 swings the volume between 1 and 0.6, starting from 0.8.
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= 1 - depth * (1 + Sine(i * cyclesPerSample)) / 2;
}

void Synth::Echo(float delay, float gain) {
    // Works on a copy, since otherwise Add would read back the echo it is writing and repeat it
    // again and again.
    Add(delay, std::vector(samples_), gain);
}

float Synth::Between(float low, float high) {
    // A linear congruential step; its top 24 bits are the good ones.
    random_ = random_ * 1664525 + 1013904223;
    return Lerp(low, high, static_cast<float>(random_ >> 8) / (1 << 24));
}

std::vector<float> Synth::Finish() {
    // Starting from kLoudest means that a quiet clip is left as it is and only a louder one is
    // turned down: a peak of 1.8 halves everything.
    float peak = kLoudest;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples_) sample *= kLoudest / peak;
    // The buffer is moved out, so nothing can be added after this.
    return std::move(samples_);
}

void Synth::Add(float at, const std::vector<float>& layer, float gain) {
    std::size_t index = SampleCount(at);
    for (const float sample : layer) {
        if (index >= samples_.size()) {
            if (!isLoop_) return;
            // In a loop of 1000 samples, a layer that starts at 2500 begins at 500.
            index %= samples_.size();
        }
        samples_[index++] += sample * gain;
    }
}

std::vector<float> Synth::WhiteNoise(std::size_t count) {
    std::vector<float> noise(count);
    for (float& sample : noise) sample = Between(-1, 1);
    return noise;
}

double Synth::Seamless(float rate) const {
    const double seconds = static_cast<double>(samples_.size()) / kRate;
    // A loop of 2 seconds at a rate of 3.3 would end after 6.6 cycles; it gets 7, a rate of 3.5.
    // Even the slowest rate makes one full cycle, so the ends meet.
    return std::max(std::round(rate * seconds), 1.0) / seconds;
}

ClipPtr Synthesise(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, false, std::move(recipe));
}

ClipPtr SynthesiseLoop(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, true, std::move(recipe));
}

}  // namespace sudsway::platform
