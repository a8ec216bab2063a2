/*
 * Connects the window's life to the pass inside it: showing it starts the climb of the progress,
 * and hiding it saves. The tutorial opens from the info button, or by itself a little after the
 * window shows, for as long as the saved flag is unset.
 */
#include "events/battle_pass/progress_popup.h"

#include "core/popups/three_step_tutorial_dialog.h"
#include "core/remote_variables.h"
#include "events/battle_pass/battle_pass_controller.h"
#include "events/battle_pass/battle_pass_tier_container.h"
#include "platform/ui/button.h"

namespace sudsway::events {
namespace {

constexpr float kTutorialDelay = 1;

}  // namespace

void ProgressPopup::Awake() {
    if (!core::RemoteVariables::battlepass_active()) return;
    infoButton->OnClick.Subscribe(this, [this] {
        // Without this, a press during the delay would be followed by the same tutorial a second
        // time.
        pendingTutorial_.Stop();
        ShowTutorial();
    });
    battlePassContainer->Initialize();
}

IBattlePass& ProgressPopup::GetActiveBattlePass() const {
    return battlePassContainer->GetActiveBattlePass();
}

void ProgressPopup::PostShow() {
    battlePassContainer->UpdateProgress();
    pendingTutorial_.Stop();
    // The flag is set by ShowTutorial and not here, so a visit cut short still leaves the tutorial
    // due.
    if (!CleanersPassForceTutorialShown()) pendingTutorial_ = Invoke(kTutorialDelay, ShowTutorial);
}

void ProgressPopup::PreHide() {
    // It would open over the menu or the run. It comes with the next visit instead.
    pendingTutorial_.Stop();
    battlePassContainer->SaveProgress();
}

void ProgressPopup::EndBattlePassTimeCounter() {
    if (BattlePassController::Instance) BattlePassController::Instance->InvokeOnBattlePassButtonClosed();
}

void ProgressPopup::ShowTutorial() {
    CleanersPassForceTutorialShown.Set(true);
    core::ThreeStepTutorialDialog::Open(core::ThreeStepTutorialStepManager::Groups->cleanersPassTutorialGroup);
}

}  // namespace sudsway::events
