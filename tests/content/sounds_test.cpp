/*
 * Checks the game's sounds first as data and then in play. The first test builds an audio manager
 * and inspects the samples and settings of its named clips; the second lets the autopilot play
 * three levels while a subscriber notes each clip that is played. Both tell clips apart by
 * address, not by name or content.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/sounds/cover_sounds.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/world_sounds.h"
#include "core/audio/audio_manager.h"
#include "platform/scene/node.h"
#include "playtest/autopilot.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "support/test_app.h"

namespace sudsway::content {
namespace {

using core::AudioManager;
using core::PlayableClip;

// Pointers to members let one loop visit the fields of a manager that is built later. A sound
// added to the manager is tested only once it is listed here.
constexpr PlayableClip AudioManager::*kNamedSounds[] = {
    &AudioManager::tick,
    &AudioManager::woosh,
    &AudioManager::grab,
    &AudioManager::glassHit,
    &AudioManager::washingExit,
    &AudioManager::victory,
    &AudioManager::smallVictory,
    &AudioManager::cheers,
    &AudioManager::BalloonPop,
    &AudioManager::GlassBreak,
    &AudioManager::collectCoin,
    &AudioManager::carEngineStart,
    &AudioManager::ButtonClick,
    &AudioManager::IceBreak,
    &AudioManager::WaterBlast,
    &AudioManager::PortalEnter,
    &AudioManager::collectItem,
    &AudioManager::collectBattlePassReward,
    &AudioManager::battlePassTierComplete,
    &AudioManager::RopeTear,
    &AudioManager::ChainTear,
    &AudioManager::UpgradeCollect,
    &AudioManager::replaceLevelObjectPlayableClip,
};

// Takes the largest distance from zero on either side, so a trough of -0.8 counts as 0.8; an empty
// span gives 0 and fails the lower bound below.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Sounds, EveryNamedSoundHasItsOwnQuietlyEndingClip) {
    test::TestApp t;
    Node& node = t.Spawn(BuildAudioManager);
    const AudioManager& manager = *node.Get<AudioManager>();
    std::set<const AudioClip*> clips;
    for (const auto sound : kNamedSounds) {
        const PlayableClip& named = manager.*sound;
        ASSERT_TRUE(named.clip);
        SCOPED_TRACE(named.clip->name());
        // The insertion reports false when an earlier field already holds this very clip.
        EXPECT_TRUE(clips.insert(named.clip.get()).second) << "shared with another named sound";
        EXPECT_GT(named.cooldown, 0);
        EXPECT_EQ(named.source.get(), manager.oneShotSource.get());
        const std::span<const float> samples = named.clip->samples();
        EXPECT_GT(Peak(samples), 0.1f);
        // Samples reach full scale at 1, so this bound leaves a little headroom.
        EXPECT_LT(Peak(samples), 0.95f);
        // A sound that starts or stops off zero clicks.
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

TEST(Sounds, TheFirstLevelsAreHeard) {
    playtest::Session session;
    session.Boot();
    std::set<const AudioClip*> heard;
    const auto hear = [&](const AudioClip& clip) { heard.insert(&clip); };
    // Subscribing comes after the boot, because the manager that owns the subscription has to
    // exist by then.
    Audio::OnPlayed.Subscribe(AudioManager::instance.get(), hear);
    playtest::PlayLevels(session, 3, playtest::Style::Good);

    const AudioManager& manager = *AudioManager::instance;
    for (const auto named :
         {&AudioManager::tick, &AudioManager::woosh, &AudioManager::grab, &AudioManager::glassHit,
          &AudioManager::washingExit, &AudioManager::victory, &AudioManager::smallVictory, &AudioManager::cheers,
          &AudioManager::collectItem, &AudioManager::ButtonClick, &AudioManager::UpgradeCollect}) {
        const ClipPtr& clip = (manager.*named).clip;
        EXPECT_TRUE(heard.contains(clip.get())) << clip->name();
    }
    // The comparison is by address, so it can hold only while each of these functions hands out
    // the same clip that the game played.
    for (const ClipPtr& clip :
         {sound::Spray(), sound::Splash(), sound::Washer(), sound::Squelch(), sound::ChestOpen(), sound::Filling(),
          sound::Pouring(), sound::Squeak(), sound::GatePassed(), sound::Scrub()})
        EXPECT_TRUE(heard.contains(clip.get())) << clip->name();
}

}  // namespace
}  // namespace sudsway::content
