#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

// Sounds from short recipes. Times are seconds, pitches are hertz, and a gain of 1 is full scale.
//
//     const ClipPtr& Pop() {
//         static const ClipPtr clip = Synthesise("pop", 0.3f, [](Synth& synth) {
//             synth.Noise({.seconds = 0.04f, .pitch = 2500, .gain = 0.3f});
//             synth.Bubble(0, Note(2));
//             synth.Chime(0.05f, Note(7), 0.25f);
//         });
//         return clip;
//     }

namespace sudsway::platform {

/// A note of the game's one scale, C major pentatonic. 0 is the C above middle C, and five steps make an octave.
float Note(int step);

enum class Wave { Sine, Triangle, Square, Saw };
enum class NoiseFilter { LowPass, BandPass, HighPass };

struct Envelope {
    /// The time to full level.
    float attack = 0.004f;
    /// The time at full level. What is left of the sound fades to silence.
    float hold = 0;
    /// 1 fades evenly; more drops at once and lingers, like something struck.
    float curve = 3;
};

struct ToneLayer {
    float at = 0;
    float seconds = 0.2f;
    float pitch = 440;
    /// The pitch at the end; 0 keeps it.
    float glideTo = 0;
    float gain = 0.4f;
    Wave wave = Wave::Sine;
    Envelope envelope{};
    /// How far the pitch wavers, as a share of itself, and how often a second.
    float vibrato = 0;
    float vibratoRate = 6;
};

struct NoiseLayer {
    float at = 0;
    float seconds = 0.2f;
    /// Where the filter sits.
    float pitch = 2000;
    /// The filter's place at the end; 0 keeps it.
    float glideTo = 0;
    float gain = 0.4f;
    NoiseFilter filter = NoiseFilter::BandPass;
    /// 0.7 is a broad hiss; 10 whistles.
    float resonance = 1;
    Envelope envelope{};
};

/// What a recipe adds its layers to. In a loop, whatever runs past the end carries on from the start.
class Synth {
public:
    Synth(float seconds, bool isLoop, std::uint32_t seed);

    void Tone(const ToneLayer& layer);
    void Noise(const NoiseLayer& layer);

    /// A water drop: a short upward blip.
    void Bubble(float at, float pitch, float gain = 0.4f);
    /// `count` bubbles at random moments within `seconds`, on random notes between two steps of the scale.
    void Bubbles(float at, float seconds, int count, int lowestStep, int highestStep, float gain = 0.25f);
    /// A small bell.
    void Chime(float at, float pitch, float seconds = 0.5f, float gain = 0.3f);
    /// Chimes on these steps of the scale, `interval` apart.
    void Melody(float at, float interval, std::initializer_list<int> steps, float seconds = 0.4f, float gain = 0.25f);

    // Steady beds that fill the whole clip and have no seam.
    void Hum(float pitch, float gain, Wave wave = Wave::Sine);
    void Hiss(float pitch, float gain, NoiseFilter kind = NoiseFilter::BandPass, float resonance = 1);

    // These change everything added so far.
    /// Dips the level by `depth` (0..1), about `rate` times a second.
    void Tremolo(float rate, float depth);
    /// One repeat, `delay` later, at `gain` of the level.
    void Echo(float delay, float gain);

    /// The same numbers each time the recipe runs.
    float Between(float low, float high);

    /// The samples, turned down if they would clip.
    std::vector<float> Finish();

private:
    void Add(float at, const std::vector<float>& layer, float gain);
    std::vector<float> WhiteNoise(std::size_t count);
    /// The nearest rate that fits the clip a whole number of times.
    double Seamless(float rate) const;

    std::vector<float> samples_;
    bool isLoop_;
    std::uint32_t random_;
};

/// Runs on another thread when its clip is first heard, so it must touch nothing but the Synth and its own captures.
using Recipe = std::function<void(Synth&)>;

ClipPtr Synthesise(std::string name, float seconds, Recipe recipe);
ClipPtr SynthesiseLoop(std::string name, float seconds, Recipe recipe);

}  // namespace sudsway::platform
