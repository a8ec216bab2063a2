/*
 * Takes the pair of pressure washers through a dirt area: picked up at a station, started on
 * entry, put away on exit. Both washers are built together for the in-level power, and the second
 * stays inactive until its ability is on. washingStarted_ is set once the hand has finished its
 * turn, and lets a rebuilt pair or a late second washer start at once.
 */
#include "core/audio/audio_manager.h"
#include "core/catalogues/pressure_machine_data.h"
#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/dirt/dirt_area.h"
#include "level/station/pressure_washing_station.h"
#include "platform/physics/collider.h"
#include "platform/scene/app.h"
#include "runner/player/input_movement.h"
#include "runner/player/player_controller.h"
#include "runner/player/side_movement.h"
#include "runner/washer/pressure_washer.h"
#include "runner/washer/pressure_washer_main.h"

namespace sudsway::runner {
namespace {

using core::AudioManager;
using core::PlayerData;
using core::RemoteVariables;

/// Fifty in all for seven tiers.
constexpr float kWidthLevelsPerTier = 7.142857f;

}  // namespace

void PlayerController::GenerateWasher() {
    const int power = *PlayerData::PowerInGameLevel;
    if (washer_) {
        // The tiers are compared, not the power itself, so a rise in power within one tier keeps
        // the pair.
        if (washer_->RequiredPowerLevel == pressureWasherMain->GetWasherByPower(power).RequiredPowerLevel) return;
        // A station inside a dirt area must not cost the player what the old pair has earned.
        secondWasher_->Disable();
        washer_->Disable();
        washer_->node().Destroy();
        secondWasher_->node().Destroy();
    }
    washer_ = pressureWasherMain->GenerateWasherByPower(power);
    secondWasher_ = pressureWasherMain->GenerateWasherByPower(power);
    secondWasher_->IsMainWasher = false;
    // The ability may have been switched on before this pair existed, so the new washer takes its
    // visibility from the flag.
    secondWasher_->node().SetLocalZ(PressureWasherMain::kSecondWasherOffset).SetActive(secondPressureWasherActive_);
    // In the middle of washing, the hand's turn that normally starts the washers is already over,
    // so the new pair is started here.
    if (washingStarted_) StartWashers();
}

void PlayerController::ActivateSecondWasher() {
    // The flag is set ahead of the null check, so that GenerateWasher finds it when no washer is
    // in hand yet.
    secondPressureWasherActive_ = true;
    pressureWasherMain->ActivateSecondWasher();
    if (!secondWasher_) return;
    secondWasher_->node().SetActive(true);
    if (washingStarted_) secondWasher_->Activate();
}

void PlayerController::DisableSecondWasher() {
    secondPressureWasherActive_ = false;
    pressureWasherMain->DisableSecondWasher();
    if (!secondWasher_) return;
    // Pays what it has earned, and leaves the steering as the main washer has it.
    const Steering steering{*InputMovement::touchSensitivity, *InputMovement::movement_smooth_multiplier};
    secondWasher_->Disable();
    InputMovement::SetSteering(steering);
    secondWasher_->node().SetActive(false);
}

void PlayerController::StartWashers() {
    washer_->Activate();
    if (secondPressureWasherActive_) secondWasher_->Activate();
    washingStarted_ = true;
}

void PlayerController::TakeWasher(Collider& trigger, level::PressureWashingStation& station) {
    trigger.SetEnabled(false);
    AudioManager::Play(&AudioManager::grab);
    station.HideGun();
    GenerateWasher();

    // Seven tiers give a full width of 50. At a water level of 0.5 and a multiplier of 1 that
    // makes 25, stored as 26. The 1 is added after the clamp, so the stored width runs from 1 to
    // the maximum plus 1.
    const auto tiers = static_cast<float>(pressureWasherMain->pressureWasherDataList->WasherCount());
    const float width =
        station.WaterLevel() * (tiers * kWidthLevelsPerTier) * RemoteVariables::pressure_washer_width_multiplier();
    *PlayerData::WidthInGameLevel = Clamp(RoundToInt(width), 0, RemoteVariables::pressure_washer_max_width()) + 1;
}

void PlayerController::EnterWashing(Collider& trigger) {
    trigger.SetEnabled(false);
    // An area can be entered without passing a station first.
    if (!washer_) GenerateWasher();
    ActivateWasher();
    sideMovement->SetWashingLimits();
    SetState(PlayerState::washing);
    if (auto* area = trigger.node().GetInParent<level::DirtArea>()) OnDirtAreaStarted.Raise(*area);
    LeftHand->SetActive(false);
    // The washers start when the hand arrives, not when the trigger is touched.
    TurnRightHandTo(*rightHandWashingPositionAndRotation).OnComplete(this, [this] {
        // An area that is left at once completes this turn on the way out.
        if (state_ == PlayerState::washing) StartWashers();
    });
    InputMovement::instance->Reset();
}

void PlayerController::ExitWashing(Collider& trigger) {
    trigger.SetEnabled(false);
    // Without a washer in hand the character must still get its hose back and run on.
    if (washer_) {
        washer_->DropParticles();
        if (secondPressureWasherActive_) secondWasher_->DropParticles();
    }
    ActivateHose();
    sideMovement->SetDefaultLimits();
    if (washer_ && secondPressureWasherActive_) secondWasher_->Disable();
    OnDirtAreaCompleted.Raise(trigger.node().GetInParent<level::DirtArea>());
    // This has to come after the completed event, whose listeners still see the washing state, and
    // before the hand turns back. That turn completes an unfinished entry turn, whose callback
    // would start the washers if the state were still washing.
    SetState(PlayerState::running);
    LeftHand->SetActive(true);
    TurnRightHandTo(*rightHandMovingPositionAndRotation);
    if (washer_) {
        washer_->Disable();
        washingStarted_ = false;
    }
    // SideMovement derives its step from the same constant, so the two have to agree for steering
    // to keep its pace.
    App::Current().targetFrameRate = core::kTargetFrameRate;
    AudioManager::Play(&AudioManager::washingExit);
}

}  // namespace sudsway::runner
