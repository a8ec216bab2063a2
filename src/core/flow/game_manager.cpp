/*
 * Announces the stages of a level through static events and moves the saved level counter on.
 * StartLevel and LevelCompleted first update the shared state and then raise their event, so
 * listeners find it ready. Scene changes run as a sequence on the component that asks for them.
 */
#include "core/flow/game_manager.h"

#include "core/analytics/analytics_extension.h"
#include "core/flow/kept_instance.h"
#include "core/flow/level_manager.h"
#include "core/flow/loading_canvas.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/station/pressure_washing_station.h"
#include "platform/desktop/debug_console.h"
#include "platform/scene/app.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::core {

void GameManager::Awake() {
    // A later copy does not subscribe, or each load would be announced twice.
    if (KeepFirstInstance(Instance, *this)) LoadingCanvas::OnLoadingFinished.Subscribe(this, &GameManager::LevelLoaded);
}

void GameManager::Start() {
    if (RemoteVariables::sr_debugger_active()) DebugConsole::Init();
    OnLevelStarted.Subscribe(this, [this] { LevelStarted = true; });
    OnLevelCompleted.Subscribe(this, [this] { LevelStarted = false; });
}

void GameManager::OnDestroy() {
    // Copies that KeepFirstInstance throws away end here too, and must not set off a save.
    if (Instance.get() == this) OnSaveApp.Raise();
}

void GameManager::StartLevel() {
    App::Current().targetFrameRate = kTargetFrameRate;
    *PlayerData::LevelEarnedMoney = 0;
    AnalyticsExtension::LogLevelStarted(PlayerData::LevelNumber(), *LevelManager::CurrentLevelFloorID);
    OnLevelStarted.Raise();
}

void GameManager::LevelCompleted() {
    // Logged first, because the lines below advance the level number and clear the highest washer
    // reached.
    AnalyticsExtension::LogLevelCompleted(PlayerData::LevelNumber(), *LevelManager::CurrentLevelFloorID,
                                          *level::PressureWashingStation::CurrentLevelMaxReachedWasher);
    PlayerData::CurrentLevel.Add(1);
    *PlayerData::IncomeInGameLevel = *PlayerData::PowerInGameLevel = *PlayerData::WidthInGameLevel = 1;
    *runner::PressureWasher::GeneratedMoneyCount = 0;
    *LevelManager::LevelCompleted = true;
    *level::PressureWashingStation::CurrentLevelMaxReachedWasher = 0;
    OnLevelCompleted.Raise();
}

void GameManager::LoadNextLevel(float delay, Component& sender) {
    sender.StartSequence(LoadScene(delay, kLevelScene));
}

void GameManager::LoadRental(float delay, Component& sender) {
    sender.StartSequence(LoadScene(delay, kRentalScene));
}

Sequence GameManager::LoadScene(float delay, int sceneIndex) {
    OnLoadingNextLevel.Raise();
    co_await Seconds(delay);
    // The scene index is captured by value, since the fade may call back after this sequence has
    // ended.
    LoadingCanvas::FadeIn([sceneIndex] { Scene::Load(sceneIndex); });
}

}  // namespace sudsway::core
