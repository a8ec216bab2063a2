/*
 * Carries out the debug panel's buttons and number fields. Actions change the saved player data or
 * step an upgrade track, then reload the level or refresh the number on show. The panel's numbers
 * start at 1 while the saved ones start at 0, hence the ones added and taken away throughout.
 */
#include "core/debug/debug_actions.h"

#include "ads/ads_manager.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/scene/random.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/numbers.h"

namespace sudsway::core {
namespace {

constexpr int kLeastMoney = 1000, kMostMoney = 1999;

void Toggle(CanvasGroup& group) {
    // Anything but a full 1, such as a half-faded group, is shown in full first.
    group.alpha = group.alpha == 1 ? 0 : 1;
}

// Initialize comes after the change, so that it runs with the new level in place.
void StepUp(meta::UpgradeData& track) {
    track.Upgrade(1);
    track.Initialize();
}

// A template, so that Downgrade is called on the track's own type and not through
// meta::UpgradeData.
template <typename Track>
void StepDown(Track& track) {
    track.Downgrade();
    track.Initialize();
}

}  // namespace

void DebugActions::Awake() {
    // With the debugger off, the node is switched off and the panel doesn't become the instance.
    if (!RemoteVariables::sr_debugger_active()) {
        node().SetActive(false);
        return;
    }
    instance = this;
    CurrentLevel = PlayerData::LevelNumber();
    CurrentHose = PlayerData::HoseSkinLevel() + 1;
    CurrentPressureLevel = PlayerData::PressureWasherUpgradeLevel() + 1;
    CurrentHandSkin = PlayerData::CurrentHandSkin() + 1;
}

// Takes a number as shown to the player: 12 is saved as 11, and 0 or less is raised to 1 and saved
// as 0.
void DebugActions::SaveLevelNumber(int number) {
    PlayerData::CurrentLevel.Set(Clamp(number, 1, PlayerData::CurrentLevel.most) - 1);
}

void DebugActions::NextLevel() {
    PlayerData::CurrentLevel.Add(1);
    RestartLevel();
}

void DebugActions::PreviousLevel() {
    PlayerData::CurrentLevel.Add(-1);
    RestartLevel();
}

// The actions that change the saved level call this last, so that the load comes after the save.
void DebugActions::RestartLevel() {
    GameManager::LoadNextLevel(0, *this);
}

void DebugActions::GoToLevel() {
    SaveLevelNumber(CurrentLevel);
    RestartLevel();
}

void DebugActions::AddMoney() {
    PlayerData::Money().Add(static_cast<float>(Random::Game().Range(kLeastMoney, kMostMoney + 1)));
}

void DebugActions::ResetGame() {
    // Clears the store before the reload, not after it, so the level opens on the emptied data.
    PrefsStore::DeleteAll();
    RestartLevel();
}

void DebugActions::ToggleAllUI() {
    Toggle(*sceneObjects.allUI);
}

void DebugActions::ToggleButtonUI() {
    Toggle(*sceneObjects.buttons);
}

void DebugActions::ToggleHUD() {
    Toggle(*sceneObjects.hud);
}

void DebugActions::ToggleBanner() {
    Toggle(*sceneObjects.bannerBar);
    // The exact comparison holds because Toggle has just set alpha to 0 or 1. The ad follows the
    // bar, so the two stay in step.
    if (sceneObjects.bannerBar->alpha == 1) {
        ads::AdsManager::ShowBanner();
    } else {
        ads::AdsManager::HideBanner();
    }
}

void DebugActions::UpgradePower() {
    StepUp(*sceneObjects.powerUpgrade);
}

void DebugActions::UpgradeSpeed() {
    StepUp(*sceneObjects.speedUpgrade);
}

void DebugActions::UpgradeRange() {
    StepUp(*sceneObjects.rangeUpgrade);
}

void DebugActions::UpgradeIncome() {
    StepUp(*sceneObjects.incomeUpgrade);
}

void DebugActions::IncreasePressureLevel() {
    StepUp(*sceneObjects.pressureUpgrade);
    // Read back from the saved data, so the field shows the level actually reached and not an
    // assumed step.
    CurrentPressureLevel = PlayerData::PressureWasherUpgradeLevel() + 1;
}

void DebugActions::DecreasePressureLevel() {
    StepDown(*sceneObjects.pressureUpgrade);
    CurrentPressureLevel = PlayerData::PressureWasherUpgradeLevel() + 1;
}

void DebugActions::NextHose() {
    StepUp(*sceneObjects.hoseUpgrade);
    CurrentHose = PlayerData::HoseSkinLevel() + 1;
}

void DebugActions::PreviousHose() {
    StepDown(*sceneObjects.hoseUpgrade);
    CurrentHose = PlayerData::HoseSkinLevel() + 1;
}

// A typed 3 is saved as 1, and the step up brings it to 2, which the panel shows as 3. Numbers
// outside 1 to hoseCount are pulled in first.
void DebugActions::SetHose() {
    // One short, so that the step up announces the hose.
    PlayerData::HoseSkinLevel.Set(Clamp(CurrentHose, 1, hoseCount) - 2);
    NextHose();
}

void DebugActions::NextHandSkin() {
    WearHandSkin(PlayerData::CurrentHandSkin() + 1);
}

void DebugActions::PreviousHandSkin() {
    // Stops at the first skin: 3 goes to 2, while 0 stays 0.
    WearHandSkin(std::max(PlayerData::CurrentHandSkin(), 1) - 1);
}

void DebugActions::SetHandSkin() {
    WearHandSkin(Clamp(CurrentHandSkin, 1, PlayerData::SkinCount) - 1);
}

// Takes the saved number, which starts at 0. The field is refreshed last, from what was saved
// after the step.
void DebugActions::WearHandSkin(int skin) {
    PlayerData::CurrentHandSkin.Set(skin);
    StepUp(*sceneObjects.handSkinUpgrade);
    CurrentHandSkin = PlayerData::CurrentHandSkin() + 1;
}

void DebugActions::NextLiquid() {
    StepUp(*sceneObjects.liquidUpgrade);
}

void DebugActions::PreviousLiquid() {
    StepDown(*sceneObjects.liquidUpgrade);
}

// Text that is no whole number, such as an empty field during typing, leaves the last number in
// place.
void DebugNumberField::Awake() {
    field->OnValueChanged.Subscribe(this, [this](const std::string& text) {
        if (const std::optional<int> typed = TryParseInt(text)) (*actions).*number = *typed;
    });
}

void DebugNumberField::LateUpdate() {
    // While the player types, the text is left alone; otherwise a half-typed number would be
    // overwritten.
    if (field->isFocused()) return;
    const std::string text = std::to_string((*actions).*number);
    // Sets the text only when it differs, not on every frame.
    if (text != field->text()) field->SetText(text);
}

}  // namespace sudsway::core
