/*
 * Synthesises the game's one-shot sounds and loads them into the AudioManager. Each recipe is a
 * function that writes into a Synth; a table renders it to a clip of a set length and pairs it
 * with a manager field and a cooldown. BuildAudioManager makes the manager and its audio source,
 * then copies every row into its field. The table is a static, so the synthesis happens at the
 * first build and later builds reuse it. A recipe doesn't know its clip's length, so a longer
 * recipe needs a longer row.
 */
#include "content/sounds/game_sounds.h"

#include "core/audio/audio_manager.h"
#include "platform/audio/synth.h"
#include "platform/scene/node.h"

namespace sudsway::content {
namespace {

using core::AudioManager;

void Tick(Synth& s) {
    s.Tone({.seconds = 0.07f, .pitch = Note(7), .glideTo = Note(8), .gain = 0.2f, .wave = Wave::Triangle});
}

void Woosh(Synth& s) {
    s.Noise({.seconds = 0.38f,
             .pitch = 450,
             .glideTo = 2400,
             .gain = 0.4f,
             .resonance = 2,
             .envelope = {.attack = 0.14f, .curve = 2}});
}

// Three overlapping parts: a low drop, a click at 0.07 and a rising tone that ends at 0.27, just
// inside the clip's 0.3.
void Grab(Synth& s) {
    s.Tone({.seconds = 0.12f, .pitch = Note(-7), .glideTo = Note(-10), .gain = 0.45f});
    s.Noise({.at = 0.07f, .seconds = 0.04f, .pitch = 3200, .gain = 0.3f, .resonance = 4});
    s.Tone(
        {.at = 0.09f, .seconds = 0.18f, .pitch = Note(-2), .glideTo = Note(3), .gain = 0.22f, .wave = Wave::Triangle});
}

void GlassHit(Synth& s) {
    s.Chime(0, Note(11), 0.22f, 0.2f);
    s.Bubble(0.02f, Note(-2), 0.3f);
}

void WashingExit(Synth& s) {
    // Falling, where a gate's reward rises: the washing is over.
    s.Noise({.seconds = 0.35f, .pitch = 5000, .glideTo = 1200, .gain = 0.18f, .envelope = {.attack = 0.03f}});
    // Five notes 0.055 apart: the last starts at 0.27 and ends at 0.77, so the clip's 0.8 has
    // little to spare.
    s.Melody(0.05f, 0.055f, {12, 10, 8, 7, 5}, 0.5f, 0.17f);
}

// Four quick notes lead to a chord: the chimes all start at 0.5 and ring until 1.45, in a clip of
// 1.5.
void Victory(Synth& s) {
    s.Melody(0, 0.11f, {0, 2, 3, 5}, 0.35f, 0.22f);
    for (const int step : {0, 5, 7, 8}) s.Chime(0.5f, Note(step), 0.95f, 0.14f);
    s.Bubbles(0.5f, 0.6f, 8, 5, 12, 0.1f);
}

void SmallVictory(Synth& s) {
    s.Melody(0, 0.08f, {3, 5, 8}, 0.45f);
}

void Cheers(Synth& s) {
    s.Noise({.seconds = 1.4f,
             .pitch = 1100,
             .glideTo = 1600,
             .gain = 0.1f,
             .envelope = {.attack = 0.25f, .hold = 0.3f, .curve = 2}});
    // A little crowd, each voice a rising "woo" on a note of the scale.
    for (int voice = 0; voice < 6; ++voice) {
        // Gives steps -3 to 1, and the sixth voice repeats the first. Random starts and lengths
        // keep the two from sounding as one.
        const float pitch = Note(voice % 5 - 3);
        // A factor of 1.26 raises the voice by about four semitones.
        s.Tone({.at = s.Between(0, 0.25f),
                .seconds = s.Between(0.5f, 0.8f),
                .pitch = pitch,
                .glideTo = pitch * 1.26f,
                .gain = 0.07f,
                .wave = Wave::Triangle,
                .envelope = {.attack = 0.06f, .hold = 0.2f, .curve = 2},
                .vibrato = 0.02f,
                .vibratoRate = 7});
    }
    // The last clap can start at 1.2 and ends by 1.24, before the clip's 1.4.
    for (int clap = 0; clap < 28; ++clap) {
        s.Noise({.at = s.Between(0.1f, 1.2f),
                 .seconds = 0.04f,
                 .pitch = s.Between(1200, 2800),
                 .gain = 0.12f,
                 .resonance = 2});
    }
}

void BalloonPop(Synth& s) {
    // An attack of a thousandth of a second makes the noise start as a crack and not as a puff.
    s.Noise({.seconds = 0.06f, .pitch = 1500, .gain = 0.4f, .envelope = {.attack = 0.001f}});
    s.Tone({.seconds = 0.1f, .pitch = Note(-2), .glideTo = Note(-12), .gain = 0.4f});
    s.Bubbles(0.05f, 0.2f, 5, 0, 8, 0.18f);
}

// Shared by glass and ice: one crunch, then nine shards at random times on five neighbouring steps
// from the lowest up. A shard ends by 0.5, within the 0.55 of both clips.
void Shatter(Synth& s, int lowestStep, float crunchPitch) {
    s.Noise({.seconds = 0.18f, .pitch = crunchPitch, .gain = 0.35f, .envelope = {.attack = 0.001f}});
    for (int shard = 0; shard < 9; ++shard) s.Chime(s.Between(0, 0.3f), Note(lowestStep + shard % 5), 0.2f, 0.08f);
}

void GlassBreak(Synth& s) {
    Shatter(s, 12, 5200);
}

// Shards on steps 7 to 11 and a lower crunch make ice duller than glass, which uses 12 to 16. The
// falling tone adds weight.
void IceBreak(Synth& s) {
    Shatter(s, 7, 1700);
    s.Tone({.seconds = 0.12f, .pitch = Note(-8), .glideTo = Note(-13), .gain = 0.3f});
}

void WaterBlast(Synth& s) {
    s.Tone({.seconds = 0.22f, .pitch = Note(-8), .glideTo = Note(-16), .gain = 0.32f});
    s.Noise({.seconds = 0.5f, .pitch = 2600, .glideTo = 500, .gain = 0.35f, .filter = NoiseFilter::LowPass});
    s.Bubbles(0.1f, 0.3f, 6, -3, 5, 0.15f);
}

void PortalEnter(Synth& s) {
    s.Tone({.seconds = 0.4f,
            .pitch = Note(-5),
            .glideTo = Note(10),
            .gain = 0.26f,
            .envelope = {.attack = 0.1f, .curve = 1.5f},
            .vibrato = 0.05f,
            .vibratoRate = 18});
    // The tone ends at 0.4, so an echo 0.13 later ends at 0.53, and the clip's 0.55 leaves room
    // for it.
    s.Echo(0.13f, 0.4f);
}

void RopeTear(Synth& s) {
    s.Noise({.seconds = 0.07f, .pitch = 900, .glideTo = 2400, .gain = 0.35f, .resonance = 2});
    s.Tone({.at = 0.03f,
            .seconds = 0.22f,
            .pitch = Note(-5),
            .glideTo = Note(-8),
            .gain = 0.3f,
            .wave = Wave::Triangle,
            .vibrato = 0.06f,
            .vibratoRate = 30});
}

// Four links break 0.05 apart, each a step lower than the one before in both its noise and its
// chime. The last chime ends at 0.27, in a clip of 0.3.
void ChainTear(Synth& s) {
    for (int link = 0; link < 4; ++link) {
        const float at = 0.05f * static_cast<float>(link);
        s.Noise({.at = at, .seconds = 0.09f, .pitch = Note(14 - link), .gain = 0.22f, .resonance = 12});
        s.Chime(at, Note(9 - link), 0.12f, 0.1f);
    }
}

// The product is taken before the remainder, so the coins land on steps 10, 12, 14, 11 and 13: a
// jingle and not a plain run. The closing pair ends at 0.59, in a clip of 0.6.
void CollectCoin(Synth& s) {
    // A handful of coins, then the till.
    for (int coin = 0; coin < 5; ++coin)
        s.Chime(0.03f * static_cast<float>(coin), Note(10 + coin * 2 % 5), 0.12f, 0.07f);
    s.Melody(0.16f, 0.08f, {7, 12}, 0.35f, 0.2f);
}

void CollectItem(Synth& s) {
    s.Bubble(0, Note(5), 0.25f);
    s.Chime(0.03f, Note(9), 0.18f, 0.12f);
}

void CollectPassReward(Synth& s) {
    s.Bubble(0, Note(0));
    s.Melody(0.05f, 0.06f, {5, 7, 9, 12}, 0.4f, 0.18f);
}

void PassTierComplete(Synth& s) {
    s.Melody(0, 0.13f, {3, 3, 5}, 0.3f, 0.2f);
    // The chord follows the third note, which starts at 0.26, and rings until 0.95 of the clip's 1
    // second.
    for (const int step : {5, 8, 10}) s.Chime(0.4f, Note(step), 0.55f, 0.14f);
}

void UpgradeCollect(Synth& s) {
    s.Tone({.seconds = 0.22f,
            .pitch = Note(0),
            .glideTo = Note(8),
            .gain = 0.2f,
            .wave = Wave::Triangle,
            .envelope = {.attack = 0.03f, .curve = 1}});
    // Starts 0.04 before the slide ends, so the two join without a gap.
    s.Chime(0.18f, Note(10), 0.4f, 0.22f);
}

void EngineStart(Synth& s) {
    s.Tone({.seconds = 0.9f,
            .pitch = Note(-15),
            .glideTo = Note(-9),
            .gain = 0.22f,
            .wave = Wave::Saw,
            .envelope = {.attack = 0.06f, .hold = 0.4f, .curve = 1.5f}});
    s.Tremolo(24, 0.7f);
    // Two short notes sound over the engine's tone; the second ends at 0.88, before the engine
    // does at 0.9.
    for (const float at : {0.55f, 0.75f})
        s.Tone({.at = at,
                .seconds = 0.13f,
                .pitch = Note(-1),
                .gain = 0.16f,
                .wave = Wave::Triangle,
                .envelope = {.hold = 0.08f}});
}

void ButtonClick(Synth& s) {
    s.Bubble(0, Note(2), 0.32f);
}

void Slide(Synth& s) {
    s.Tone({.seconds = 0.2f,
            .pitch = Note(3),
            .glideTo = Note(-2),
            .gain = 0.25f,
            .envelope = {.attack = 0.02f, .curve = 1.5f}});
}

struct Sound {
    // A pointer to a member names the field without needing a manager, so the table can be built
    // before one exists.
    core::PlayableClip AudioManager::*slot;
    ClipPtr clip;
    float cooldown;
};

// A new sound takes a recipe and a row here. The length in the row is the clip's and has to cover
// the recipe's last note; a manager field without a row is not set by this code.
const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        {&AudioManager::tick, Synthesise("tick", 0.08f, Tick), 0.07f},
        {&AudioManager::woosh, Synthesise("woosh", 0.4f, Woosh), 0.1f},
        {&AudioManager::grab, Synthesise("grab", 0.3f, Grab), 0.1f},
        {&AudioManager::glassHit, Synthesise("glass hit", 0.25f, GlassHit), 0.1f},
        {&AudioManager::washingExit, Synthesise("washing exit", 0.8f, WashingExit), 0.3f},
        {&AudioManager::victory, Synthesise("victory", 1.5f, Victory), 1},
        {&AudioManager::smallVictory, Synthesise("small victory", 0.65f, SmallVictory), 0.2f},
        {&AudioManager::cheers, Synthesise("cheers", 1.4f, Cheers), 1},
        {&AudioManager::BalloonPop, Synthesise("balloon pop", 0.4f, BalloonPop), 0.08f},
        {&AudioManager::GlassBreak, Synthesise("glass break", 0.55f, GlassBreak), 0.1f},
        {&AudioManager::IceBreak, Synthesise("ice break", 0.55f, IceBreak), 0.1f},
        {&AudioManager::WaterBlast, Synthesise("water blast", 0.55f, WaterBlast), 0.15f},
        {&AudioManager::PortalEnter, Synthesise("portal enter", 0.55f, PortalEnter), 0.2f},
        {&AudioManager::RopeTear, Synthesise("rope tear", 0.28f, RopeTear), 0.06f},
        {&AudioManager::ChainTear, Synthesise("chain tear", 0.3f, ChainTear), 0.06f},
        {&AudioManager::collectCoin, Synthesise("collect coin", 0.6f, CollectCoin), 0.06f},
        {&AudioManager::collectItem, Synthesise("collect item", 0.22f, CollectItem), 0.06f},
        {&AudioManager::collectBattlePassReward, Synthesise("pass reward", 0.65f, CollectPassReward), 0.15f},
        {&AudioManager::battlePassTierComplete, Synthesise("pass tier", 1, PassTierComplete), 0.3f},
        {&AudioManager::UpgradeCollect, Synthesise("upgrade", 0.6f, UpgradeCollect), 0.08f},
        {&AudioManager::carEngineStart, Synthesise("engine start", 0.95f, EngineStart), 0.3f},
        {&AudioManager::ButtonClick, Synthesise("button click", 0.15f, ButtonClick), 0.04f},
        {&AudioManager::replaceLevelObjectPlayableClip, Synthesise("slide", 0.22f, Slide), 0.1f},
    };
    return sounds;
}

}  // namespace

void BuildAudioManager(Node& node) {
    AudioManager& manager = node.Add<AudioManager>();
    // The source has to exist before the loop, since each sound is stored together with it. All of
    // them share this one source.
    manager.oneShotSource = node.Add<AudioSource>();
    // The member access binds first, so this reads the slot from the row and then applies it to
    // the manager.
    for (const Sound& sound : Sounds()) manager.*sound.slot = {sound.clip, sound.cooldown, manager.oneShotSource};
}

}  // namespace sudsway::content
