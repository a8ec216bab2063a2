/*
 * Synthesises the sounds of water on covers, of bottles and of passed gates. Each function keeps
 * its clip in a static, so the synthesis runs on the first call and later calls return the same
 * clip. The loops are built from steady noise, scattered grains or both, so that the repeat is
 * hard to hear, while the one-shots are short figures whose last note ends before the clip does.
 */
#include "content/sounds/cover_sounds.h"

#include "platform/audio/synth.h"

namespace sudsway::content::sound {

const ClipPtr& Scrub() {
    static const ClipPtr clip = SynthesiseLoop("scrub", 1, [](Synth& s) {
        s.Hiss(900, 0.11f, NoiseFilter::BandPass, 1.4f);
        s.Tremolo(7, 0.6f);
        s.Bubbles(0, 1, 9, -8, -3, 0.12f);
    });
    return clip;
}

const ClipPtr& Sizzle() {
    static const ClipPtr clip = SynthesiseLoop("sizzle", 1, [](Synth& s) {
        s.Hiss(5200, 0.06f, NoiseFilter::HighPass);
        for (int crackle = 0; crackle < 16; ++crackle)
            s.Noise({.at = s.Between(0, 1), .seconds = 0.015f, .pitch = s.Between(1500, 4000), .gain = 0.2f});
    });
    return clip;
}

const ClipPtr& Suds() {
    static const ClipPtr clip = SynthesiseLoop("suds", 1, [](Synth& s) {
        s.Hiss(3400, 0.03f);
        s.Bubbles(0, 1, 20, 4, 12, 0.12f);
    });
    return clip;
}

const ClipPtr& Thaw() {
    static const ClipPtr clip = SynthesiseLoop("thaw", 1, [](Synth& s) {
        s.Hiss(2600, 0.05f, NoiseFilter::BandPass, 3);
        // Eight tinkles walk steps 10 to 14 and then start over, each at a random time.
        for (int tinkle = 0; tinkle < 8; ++tinkle) s.Chime(s.Between(0, 1), Note(10 + tinkle % 5), 0.12f, 0.06f);
    });
    return clip;
}

const ClipPtr& Creak() {
    static const ClipPtr clip = SynthesiseLoop("creak", 1, [](Synth& s) {
        s.Hiss(700, 0.05f);
        // The two creaks last 0.4 seconds each, which leaves 0.05 between them and 0.15 before the
        // loop comes round.
        for (const float at : {0.f, 0.45f}) {
            s.Tone({.at = at,
                    .seconds = 0.4f,
                    .pitch = Note(-10),
                    .glideTo = Note(-7),
                    .gain = 0.08f,
                    .wave = Wave::Saw,
                    .envelope = {.attack = 0.15f, .curve = 1}});
        }
        s.Tremolo(32, 0.8f);
    });
    return clip;
}

const ClipPtr& Rattle() {
    static const ClipPtr clip = SynthesiseLoop("rattle", 1, [](Synth& s) {
        // The high resonance narrows each burst of noise until it rings at its note, one of steps
        // 11 to 15.
        for (int clink = 0; clink < 22; ++clink) {
            s.Noise({.at = s.Between(0, 1),
                     .seconds = 0.05f,
                     .pitch = Note(11 + clink % 5),
                     .gain = 0.16f,
                     .resonance = 9});
        }
    });
    return clip;
}

const ClipPtr& Filling() {
    static const ClipPtr clip = SynthesiseLoop("filling", 1, [](Synth& s) {
        // A narrow band around one note gives the rush of water a pitch, and the bubbles keep to
        // steps near it.
        s.Hiss(Note(-2), 0.1f, NoiseFilter::BandPass, 8);
        s.Bubbles(0, 1, 18, -4, 0, 0.16f);
    });
    return clip;
}

const ClipPtr& Pouring() {
    static const ClipPtr clip = SynthesiseLoop("pouring", 0.6f, [](Synth& s) {
        s.Hiss(1300, 0.08f);
        // Six glugs 0.1 apart fill the 0.6 second loop exactly, so the beat carries on across the
        // seam. Each is a step lower, from -3 to -8.
        for (int glug = 0; glug < 6; ++glug) s.Bubble(0.1f * static_cast<float>(glug), Note(-3 - glug), 0.22f);
    });
    return clip;
}

const ClipPtr& Squeak() {
    static const ClipPtr clip = Synthesise("squeak", 0.5f, [](Synth& s) {
        s.Tone({.seconds = 0.1f, .pitch = Note(5), .glideTo = Note(10), .gain = 0.16f, .vibrato = 0.03f});
        // The melody takes over at step 10, where the glide before it ends.
        s.Melody(0.08f, 0.06f, {10, 13}, 0.3f, 0.14f);
    });
    return clip;
}

const ClipPtr& BottleFull() {
    static const ClipPtr clip = Synthesise("bottle_full", 0.6f, [](Synth& s) {
        // Two last glugs, and a clear ring as the bottle tops up.
        s.Bubble(0, Note(3), 0.25f);
        s.Bubble(0.05f, Note(5), 0.3f);
        s.Chime(0.1f, Note(10), 0.45f, 0.22f);
    });
    return clip;
}

const ClipPtr& GatePassed() {
    static const ClipPtr clip = Synthesise("gate_passed", 0.7f, [](Synth& s) {
        s.Noise({.seconds = 0.25f, .pitch = 700, .glideTo = 4200, .gain = 0.14f, .envelope = {.attack = 0.06f}});
        // The last of the four notes starts at 0.17 and ends at 0.62, inside the clip's 0.7.
        s.Melody(0.02f, 0.05f, {0, 3, 5, 7}, 0.45f, 0.18f);
    });
    return clip;
}

}  // namespace sudsway::content::sound
