/*
 * Runs the settings bar: its switches, its folding and its closing at level start. A tap lets
 * AudioManager flip the setting, and the state that it returns drives both the sprite and the
 * analytics event. Start asks AudioManager for the same settings to draw the first sprites, so the
 * bar keeps no copy of them. SettingsButtonController folds the bar when a level starts and then
 * switches its own node off.
 */
#include "meta/settings/settings_bar.h"

#include <fmt/core.h>

#include "core/analytics/analytics_extension.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sdk/vellum.h"

namespace sudsway::meta {
namespace {

using core::AnalyticsExtension;
using core::AudioManager;

constexpr float kFoldSeconds = 0.2f;

// Expects the state after the flip: turning the sound off logs sound_off.
void ShowAndReport(const SettingsBar::Switch& setting, std::string_view name, bool isOn) {
    setting.Show(isOn);
    AnalyticsExtension::LogCustomEvent(fmt::format("{}_{}", name, isOn ? "on" : "off"));
}

}  // namespace

void SettingsBar::Switch::Show(bool isOn) const {
    image->sprite = isOn ? on : off;
}

void SettingsBar::Start() {
    sound.button->OnClick.Subscribe(this, &SettingsBar::ToggleSound);
    music.button->OnClick.Subscribe(this, &SettingsBar::ToggleMusic);
    vibration.button->OnClick.Subscribe(this, &SettingsBar::ToggleVibration);
    btnPrivacy->OnClick.Subscribe(this, sdk::Vellum::ShowSettingsView);

    sound.Show(AudioManager::IsOn(AudioManager::SoundToggle));
    music.Show(AudioManager::IsOn(AudioManager::MusicToggle));
    vibration.Show(AudioManager::IsOn(AudioManager::VibrationToggle));
}

void SettingsBar::ToggleSound() {
    ShowAndReport(sound, "sound", AudioManager::ToggleSound());
}

void SettingsBar::ToggleMusic() {
    ShowAndReport(music, "music", AudioManager::ToggleMusic());
}

void SettingsBar::ToggleVibration() {
    // The events are haptic_on and haptic_off, not named after the field like the other two.
    ShowAndReport(vibration, "haptic", AudioManager::ToggleVibration());
}

void SettingsBar::ToggleOpen() {
    // The event names the state that the bar leaves.
    AnalyticsExtension::LogCustomEvent(isOpen ? "settings_opened" : "settings_closed");
    isOpen = !isOpen;
    // Ends a fold still under way, so that quick taps do not leave two tweens pulling the scale in
    // opposite directions.
    KillTweens(node());
    // Only the y scale changes, so a folded bar is flat but its node stays active.
    TweenScaleY(node(), isOpen ? 1 : 0, kFoldSeconds);
}

void SettingsBar::CloseToggleByLevelStart() {
    // The check is needed because ToggleOpen would unfold a closed bar.
    if (isOpen) ToggleOpen();
}

void SettingsButtonController::Awake() {
    core::GameManager::OnLevelStarted.SubscribeWhileEnabled(this, &SettingsButtonController::CloseSettingsButton);
}

void SettingsButtonController::CloseSettingsButton() {
    if (settingsBar) settingsBar->CloseToggleByLevelStart();
    node().SetActive(false);
}

}  // namespace sudsway::meta
