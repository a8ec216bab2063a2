/*
 * Synthesises a two second loop of rain and a short cue for a booster; each clip is a function's
 * static, made on the first call and returned again by later ones.
 */
#include "content/sounds/booster_sounds.h"

#include "platform/audio/synth.h"

namespace sudsway::content::sound {

const ClipPtr& Rainfall() {
    static const ClipPtr clip = SynthesiseLoop("rainfall", 2, [](Synth& s) {
        s.Hiss(2200, 0.05f, NoiseFilter::BandPass, 0.6f);
        for (int drop = 0; drop < 70; ++drop)
            s.Noise({.at = s.Between(0, 2), .seconds = 0.02f, .pitch = s.Between(900, 3200), .gain = 0.06f});
        s.Bubbles(0, 2, 10, 5, 12, 0.05f);
    });
    return clip;
}

const ClipPtr& BoosterOn() {
    static const ClipPtr clip = Synthesise("booster on", 0.7f, [](Synth& s) {
        // Two bubbles and a shimmering trill, unlike the rising runs of rewards.
        s.Bubble(0, Note(0), 0.3f);
        s.Bubble(0.07f, Note(5), 0.3f);
        // Steps 10 and 12 alternate; the last chime starts at 0.365 seconds and ends at 0.615,
        // inside the clip's 0.7.
        for (int note = 0; note < 6; ++note)
            s.Chime(0.14f + 0.045f * static_cast<float>(note), Note(note % 2 == 0 ? 10 : 12), 0.25f, 0.1f);
    });
    return clip;
}

}  // namespace sudsway::content::sound
