#pragma once

#include "platform/scene/component.h"

namespace sudsway::core {

// Build indexes
inline constexpr int kBootScene = 0;
inline constexpr int kLevelScene = 1;
inline constexpr int kRentalScene = 2;

/// The frame rate that the game asks for whenever something starts to move.
inline constexpr int kTargetFrameRate = 60;

/// The life of a level, from loaded to left, told through static events. It lives for the whole app run.
class GameManager final : public Component {
public:
    /// On every pause and resume, on quitting, and when the manager is destroyed.
    static inline StaticEvent<> OnSaveApp;
    static inline StaticEvent<> OnLevelLoaded;
    static inline StaticEvent<> OnLevelStarted;
    /// Its listeners already see the advanced level counter.
    static inline StaticEvent<> OnLevelCompleted;
    static inline StaticEvent<> OnLoadingNextLevel;

    static inline StaticRef<GameManager> Instance;

    /// From the tap to the level's completion.
    bool LevelStarted = false;

    static void LevelLoaded() { OnLevelLoaded.Raise(); }
    static void StartLevel();
    static void LevelCompleted();

    // Each runs LoadScene as a sequence of `sender`.
    static void LoadNextLevel(float delay, Component& sender);
    static void LoadRental(float delay, Component& sender);
    /// Announces the load, waits, fades and loads.
    static Sequence LoadScene(float delay, int sceneIndex);

    static void DEBUGDONTUSE_CallOnLoadingNextLevel() { OnLoadingNextLevel.Raise(); }

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool) override { OnSaveApp.Raise(); }
    void OnApplicationQuit() override { OnSaveApp.Raise(); }
    void OnDestroy() override;
};

}  // namespace sudsway::core
