#pragma once

#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/per_run.h"

namespace sudsway::core {

/// The game's page of the debug console. Its values are those last set here: they do not follow the game.
class DebugOptions final : public Object {
public:
    static inline StaticRef<DebugOptions> Current;

    /// Each carries the name of the value that changed.
    Event<std::string_view> OptionChanged, PropertyChanged;

    /// What LoadLevel completes.
    int Level;

    DebugOptions();
    /// Makes the app run's options and lists them in the console.
    static void OnStartup();

    /// Completes `Level` and opens the one after it, with no fade.
    void LoadLevel() const;
    static void AddMoney();
    static void AddChest();
    static void AddCP();

    // A value out of range stands for the nearest that keeps the game playable.
    int CleaningPoints() const { return cleaningPoints_; }
    void SetCleaningPoints(int points);
    float GameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(float speed);
    float CleaningMovementSpeed() const { return *cleanMovementSpeed_; }
    void SetCleaningMovementSpeed(float speed);

private:
    static inline PerRun<float> cleanMovementSpeed_{-4.f};

    void Register();
    void OnPropertyChanged(std::string_view name);

    int cleaningPoints_;
    float gameSpeed_;
};

}  // namespace sudsway::core
