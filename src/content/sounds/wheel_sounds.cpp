/*
 * Synthesises the clips of the lucky wheel, from ticks and noise to short melodies. Each function
 * keeps its clip in a function-local static, so the first call does the synthesis and later calls
 * return a reference to the same clip. The number after a clip's name is its length in seconds,
 * and the sounds inside are timed to start within it.
 */
#include "content/sounds/wheel_sounds.h"

#include "platform/audio/synth.h"

namespace sudsway::content::sound {

const ClipPtr& WheelSpin() {
    static const ClipPtr clip = Synthesise("wheel_spin", 3.4f, [](Synth& s) {
        // Ticks come 0.035 s apart until 0.9 s, then each gap is 12% longer than the last: 0.0392,
        // 0.0439 and so on. Stopping at 3.3 s leaves the last tick room to end inside the 3.4 s
        // clip.
        for (float at = 0.1f, gap = 0.035f; at < 3.3f; at += gap, gap *= at < 0.9f ? 1 : 1.12f) {
            s.Tone({.at = at, .seconds = 0.035f, .pitch = Note(7), .gain = 0.16f, .wave = Wave::Triangle});
            s.Noise({.at = at, .seconds = 0.015f, .pitch = 2600, .gain = 0.16f, .resonance = 3});
        }
    });
    return clip;
}

const ClipPtr& WheelStart() {
    static const ClipPtr clip = Synthesise("wheel_start", 0.6f, [](Synth& s) {
        s.Noise({.seconds = 0.6f, .pitch = 400, .glideTo = 2800, .gain = 0.3f, .envelope = {.attack = 0.2f}});
    });
    return clip;
}

const ClipPtr& WheelJackpot() {
    static const ClipPtr clip = Synthesise("wheel_jackpot", 1.6f, [](Synth& s) {
        s.Melody(0, 0.08f, {0, 2, 3, 5, 7, 8, 10, 12}, 0.7f, 0.2f);
    });
    return clip;
}

const ClipPtr& WheelWin() {
    // Two bright strikes a fifth apart, unlike the rising runs of the level's rewards.
    static const ClipPtr clip = Synthesise("wheel_win", 0.7f, [](Synth& s) {
        s.Chime(0, Note(9), 0.3f, 0.2f);
        s.Chime(0.12f, Note(12), 0.55f, 0.24f);
        s.Bubble(0.12f, Note(7), 0.12f);
    });
    return clip;
}

const ClipPtr& WheelPaid() {
    static const ClipPtr clip = Synthesise("wheel_paid", 0.5f, [](Synth& s) { s.Melody(0, 0.06f, {10, 12}); });
    return clip;
}

}  // namespace sudsway::content::sound
