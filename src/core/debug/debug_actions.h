#pragma once

#include "core/debug/scene_objects.h"
#include "platform/ui/input_field.h"

namespace sudsway::core {

/// What the buttons of the testers' panel do. It switches itself off unless "sr_debugger_active" is on.
class DebugActions final : public Component {
public:
    static inline StaticRef<DebugActions> instance;

    /// The panel's numbers count from 1. One that is out of range stands for the nearest that is not.
    int CurrentLevel = 1, CurrentHose = 1, CurrentHandSkin = 1, CurrentPressureLevel = 1;
    SceneObjects sceneObjects;
    int hoseCount = 1;

    /// Saves the level that players see as `number`, or the nearest that a save can hold.
    static void SaveLevelNumber(int number);

    void NextLevel();
    void PreviousLevel();
    void RestartLevel();
    void GoToLevel();
    void AddMoney();
    void ResetGame();

    void ToggleAllUI();
    void ToggleButtonUI();
    void ToggleHUD();
    void ToggleBanner();

    void UpgradePower();
    void UpgradeSpeed();
    void UpgradeRange();
    void UpgradeIncome();
    void IncreasePressureLevel();
    void DecreasePressureLevel();
    void NextHose();
    void PreviousHose();
    void SetHose();
    void NextHandSkin();
    void PreviousHandSkin();
    void SetHandSkin();
    void NextLiquid();
    void PreviousLiquid();

private:
    void Awake() override;
    void WearHandSkin(int skin);
};

/// Keeps a field and one of the panel's numbers in step.
class DebugNumberField final : public Component {
public:
    Ref<DebugActions> actions;
    int DebugActions::*number = nullptr;
    Ref<InputField> field;

private:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace sudsway::core
