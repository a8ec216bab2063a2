/*
 * Judges sound by measuring samples: their peak, their cycles and the jumps between neighbours.
 * The fixture steps a game at 60 frames a second and pulls each frame's block from the mixer by
 * hand, so most of its tests need no device. Two tests choose an SDL audio driver through the
 * environment, and the last ones measure synthesised clips without a mixer.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "platform/scene/node.h"
#include "platform/storage/files.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

using Samples = std::vector<float>;

// Takes the larger of the highest and the negated lowest sample, so the samples must not be empty.
float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

// A click shows up here as a jump larger than the wave's own steps.
float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Counts upward crossings of zero. Silence counts none, and a cycle cut off at either end may be
// missed, hence the tolerance of 1 in the tests.
int Cycles(std::span<const float> samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

ClipPtr Hum() {
    // At 201 Hz a quarter of a second holds 50.25 cycles, which would not join up. The loop test
    // expects 200 a second, which is 50 whole ones.
    return SynthesiseLoop("hum", 0.25f, [](Synth& synth) { synth.Hum(201, 0.6f); });
}

class Sound : public testing::Test {
protected:
    /// Runs frames as a device would hear them, and returns what is new.
    Samples Hear(double seconds) {
        const std::size_t start = heard.size();
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            // The game steps before each block is mixed, so the block reflects what the source did
            // in that frame.
            t.Step();
            Samples block(AudioClip::kSampleRate / 60);
            Service<AudioMixer>().Mix(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return {heard.begin() + start, heard.end()};
    }

    void Listen() {
        t.app.Provide<AudioMixer>(std::make_shared<AudioMixer>());
        source.clip = Hum();
        // Has the samples made before the first block is mixed, since playing alone need not
        // create them.
        source.clip->samples();
    }

    test::TestApp t;
    AudioSource& source = t.Spawn().Add<AudioSource>();
    // Begins with one silent sample, so that the jump into the very first sound is measured too.
    Samples heard{0};
};

TEST_F(Sound, WithoutADeviceItKeepsTimeAndMakesNoSamples) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_FALSE(OpenAudioDevice());
    unsetenv("SDL_AUDIODRIVER");
    source.clip = Hum();
    source.pitch = 0.5f;
    source.Play();
    // At half pitch the 0.25 second clip lasts 0.5 seconds, so it still plays at 0.45 and is over
    // at 0.55.
    t.Run(0.45);
    EXPECT_TRUE(source.isPlaying());
    t.Run(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.clip->hasSamples());
}

TEST_F(Sound, ALoopFollowsItsSourceWithoutAClick) {
    Listen();
    source.loop = true;
    source.Play();
    EXPECT_NEAR(Cycles(Hear(1)), 200, 1);
    source.pitch = 1.3f;
    source.volume = 0.5f;
    EXPECT_NEAR(Cycles(Hear(1)), 260, 1);
    // The hum's 0.6 at half volume gives 0.3.
    EXPECT_NEAR(Peak(Hear(0.1)), 0.3f, 0.01f);
    // Restarting a sounding loop and destroying its node both cut the wave short, which is where a
    // click would arise.
    source.Play();
    Hear(0.1);
    source.node().Destroy();
    // Leaves time for the sound to die away before silence is demanded.
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
    // The wave itself moves by 0.02 a sample.
    EXPECT_LT(LargestStep(heard), 0.03f);
}

TEST_F(Sound, APileOfSoundsDoesNotClip) {
    Listen();
    // Simply added up, 200 hums of 0.6 would reach 120. The mix must stay below 1 and yet remain
    // loud.
    for (int i = 0; i < 200; ++i) source.PlayOneShot(source.clip);
    const float peak = Peak(Hear(0.3));
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1);
}

TEST_F(Sound, APauseSilencesAndOnlyLoopsComeBack) {
    Listen();
    Audio::SetPaused(true);
    source.loop = true;
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_EQ(Peak(Hear(0.05)), 0);
    Audio::SetPaused(false);
    // A peak of 0.6 is the loop alone; the one-shot started during the pause would have added to
    // it.
    EXPECT_NEAR(Peak(Hear(0.1)), 0.6f, 0.01f);
    t.app.SetPaused(true);
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(Sound, ReachesTheDevice) {
    const test::TempDir folder;
    const auto capture = folder.path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // SDL's disk driver writes the mix to this file instead of playing it.
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    ASSERT_TRUE(OpenAudioDevice());
    unsetenv("SDL_AUDIODRIVER");
    source.PlayOneShot(Hum());
    // The file fills in real time, so poll it until a byte other than zero shows that sound
    // arrived. A file that cannot be read yet counts as empty.
    EXPECT_TRUE(t.RunInRealTimeUntil(
        [&] { return ReadFile(capture).value_or("").find_first_not_of('\0') != std::string::npos; }));
}

TEST(Synth, TonesAreInTuneAndEndInSilence) {
    EXPECT_NEAR(Note(-1), 440, 0.01);
    const ClipPtr clip =
        Synthesise("loud", 1, [](Synth& synth) { synth.Tone({.seconds = 1, .pitch = Note(4), .gain = 3}); });
    // Note(4) lies five notes above Note(-1) and sounds at twice its 440 Hz.
    EXPECT_NEAR(Cycles(clip->samples()), 880, 1);
    // A gain of 3 is brought down to a peak of 0.9.
    EXPECT_NEAR(Peak(clip->samples()), 0.9f, 0.001f);
    EXPECT_NEAR(clip->samples().back(), 0, 0.001f);
}

TEST(Synth, LoopsHaveNoSeam) {
    const Recipe recipes[] = {
        [](Synth& synth) { synth.Hiss(120, 0.5f, NoiseFilter::LowPass); },
        [](Synth& synth) { synth.Chime(0.28f, Note(-9)); },
        [](Synth& synth) {
            // In 0.3 seconds 97.3 Hz makes 29.19 cycles and the tremolo 2.31, so neither would
            // meet its own start without adjustment.
            synth.Hum(97.3f, 0.5f, Wave::Triangle);
            synth.Tremolo(7.7f, 0.5f);
        },
    };
    for (const Recipe& recipe : recipes) {
        const ClipPtr clip = SynthesiseLoop("loop", 0.3f, recipe);
        const std::span<const float> samples = clip->samples();
        EXPECT_GT(Peak(samples), 0.2f);
        // Going from the last sample back to the first may be no rougher than the wave itself,
        // with a tenth to spare. The peak check above keeps silence from passing.
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples) * 1.1f);
    }
}

}  // namespace
}  // namespace sudsway::platform
