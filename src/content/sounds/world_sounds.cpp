/*
 * Synthesises the level's water, machine and chest sounds. The six running sounds are made with
 * SynthesiseLoop, so that they can last as long as the action does, while the chest is a one-shot
 * made with Synthesise. Each clip sits in a function-local static, built on the first call and
 * shared by later ones.
 */
#include "content/sounds/world_sounds.h"

#include "platform/audio/synth.h"

namespace sudsway::content::sound {

const ClipPtr& Spray() {
    static const ClipPtr clip = SynthesiseLoop("spray", 2, [](Synth& s) {
        s.Hiss(3200, 0.045f, NoiseFilter::BandPass, 0.8f);
        s.Hiss(650, 0.04f, NoiseFilter::LowPass);
        s.Tremolo(7, 0.15f);
    });
    return clip;
}

const ClipPtr& Splash() {
    static const ClipPtr clip = SynthesiseLoop("splash", 2, [](Synth& s) {
        s.Hiss(1400, 0.06f);
        // The bubbles' span matches the loop's 2 s. Change the two together, or the bubbling no
        // longer fits the loop.
        s.Bubbles(0, 2, 30, -3, 7, 0.07f);
    });
    return clip;
}

const ClipPtr& Washer() {
    static const ClipPtr clip = SynthesiseLoop("washer", 2, [](Synth& s) {
        s.Hum(Note(-12), 0.035f, Wave::Triangle);
        s.Tremolo(24, 0.6f);
        s.Hiss(4600, 0.075f, NoiseFilter::BandPass, 0.9f);
        s.Hiss(900, 0.06f, NoiseFilter::LowPass);
        s.Bubbles(0, 2, 12, 2, 9, 0.03f);
    });
    return clip;
}

const ClipPtr& Squelch() {
    static const ClipPtr clip = SynthesiseLoop("mud", 1.2f, [](Synth& s) {
        s.Hiss(420, 0.09f, NoiseFilter::LowPass, 2);
        s.Bubbles(0, 1.2f, 14, -10, -4, 0.14f);
    });
    return clip;
}

const ClipPtr& Watermill() {
    // Eight paddles a turn, each a soft slap and a gulp of water, over the gurgle of the gutter.
    static const ClipPtr clip = SynthesiseLoop("watermill", 2, [](Synth& s) {
        s.Hiss(1100, 0.05f, NoiseFilter::LowPass, 1.2f);
        for (int paddle = 0; paddle < 8; ++paddle) {
            // Eight slaps 0.25 s apart fill the 2 s loop, so the step from the last, at 1.75 s,
            // back to the first is as long as the others and the beat carries over the seam.
            const float at = 0.25f * static_cast<float>(paddle);
            s.Noise({.at = at, .seconds = 0.09f, .pitch = 700, .glideTo = 300, .gain = 0.12f, .resonance = 1.5f});
            // The gulp trails its slap by 0.03 s. Its note cycles through -10, -9 and -8, so
            // neighbouring paddles differ, also across the seam, where -9 is followed by -10.
            s.Bubble(at + 0.03f, Note(-10 + paddle % 3), 0.14f);
        }
        // The axle, once a turn.
        s.Tone({.at = 1.1f,
                .seconds = 0.3f,
                .pitch = Note(-13),
                .glideTo = Note(-12),
                .gain = 0.05f,
                .wave = Wave::Saw,
                .envelope = {.attack = 0.08f, .curve = 1.5f}});
    });
    return clip;
}

const ClipPtr& Inflate() {
    // Rubber that squeaks as it stretches, over the water pouring in.
    static const ClipPtr clip = SynthesiseLoop("inflate", 1, [](Synth& s) {
        s.Hiss(Note(-2), 0.07f, NoiseFilter::BandPass, 6);
        // Half a second apart in a 1 s loop, the squeaks keep an even rhythm. The second ends at
        // 0.6 + 0.28 = 0.88 s, before the seam.
        for (const float at : {0.1f, 0.6f}) {
            s.Tone({.at = at,
                    .seconds = 0.28f,
                    .pitch = Note(3),
                    .glideTo = Note(5),
                    .gain = 0.07f,
                    .wave = Wave::Triangle,
                    .envelope = {.attack = 0.06f, .curve = 1.5f},
                    .vibrato = 0.02f,
                    .vibratoRate = 22});
        }
        s.Bubbles(0, 1, 8, -2, 2, 0.1f);
    });
    return clip;
}

const ClipPtr& ChestOpen() {
    static const ClipPtr clip = Synthesise("chest", 0.7f, [](Synth& s) {
        s.Bubble(0, Note(-5), 0.35f);
        s.Melody(0.08f, 0.05f, {5, 8, 10, 13}, 0.35f, 0.14f);
    });
    return clip;
}

}  // namespace sudsway::content::sound
