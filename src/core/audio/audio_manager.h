#pragma once

#include "core/save/saved_value.h"
#include "platform/audio/audio_source.h"

namespace sudsway::core {

/// A named sound with a cooldown, so that a burst of triggers plays it once.
struct PlayableClip {
    ClipPtr clip;
    float cooldown = 0;
    Ref<AudioSource> source;
    double lastPlayTime = 0;

    void Play();
};

/// The game's one-shot sounds, and the player's sound, music and vibration settings. It lives for the app run.
class AudioManager final : public Component {
public:
    static inline StaticRef<AudioManager> instance;

    // 0 is on and -1 is off.
    static constexpr SavedInt SoundToggle{"SoundToggle"};
    static constexpr SavedInt MusicToggle{"MusicToggle"};
    static constexpr SavedInt VibrationToggle{"VibrationToggle"};

    Ref<AudioSource> oneShotSource;

    PlayableClip tick, woosh, grab, glassHit, washingExit;
    PlayableClip victory, smallVictory, cheers;
    PlayableClip BalloonPop, GlassBreak, IceBreak, WaterBlast, PortalEnter, RopeTear, ChainTear;
    PlayableClip collectCoin, collectItem, collectBattlePassReward, battlePassTierComplete, UpgradeCollect;
    PlayableClip carEngineStart, ButtonClick, replaceLevelObjectPlayableClip;

    /// AudioManager::Play(&AudioManager::tick). Silent until the first level scene has opened.
    static void Play(PlayableClip AudioManager::*sound);

    static bool IsOn(const SavedInt& toggle);
    // Each returns whether the setting is now on.
    static bool ToggleSound();
    static bool ToggleMusic();
    static bool ToggleVibration();

private:
    void Awake() override;
    void Start() override;
};

/// The one haptic that the game uses for hits.
class CustomHapticManager {
public:
    static void PlayBasic();
};

}  // namespace sudsway::core
