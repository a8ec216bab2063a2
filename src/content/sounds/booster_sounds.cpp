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
        for (int step = 0; step < 4; ++step) s.Chime(0.06f * static_cast<float>(step), Note(2 + 2 * step), 0.4f, 0.18f);
        s.Bubbles(0, 0.35f, 6, 3, 10, 0.12f);
    });
    return clip;
}

}  // namespace sudsway::content::sound
