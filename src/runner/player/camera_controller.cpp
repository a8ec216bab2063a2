/*
 * Enables the cameras whose state matches the player's new one and disables the others, each time
 * PlayerController reports a change.
 */
#include "runner/player/camera_controller.h"

#include "platform/render/camera.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {

void GameCamera::Activate(PlayerState current) const {
    camera->SetEnabled(current == state);
}

void CameraController::Awake() {
    instance = this;
    PlayerController::OnStateChanged.SubscribeWhileEnabled(this, &CameraController::SetCameraState);
}

void CameraController::SetCameraState(PlayerState state) {
    for (const GameCamera& entry : cameraList) entry.Activate(state);
}

const GameCamera* CameraController::GetCameraByStat(PlayerState state) const {
    const auto entry = std::ranges::find(cameraList, state, &GameCamera::state);
    // The pointer leads into `cameraList`, so it must not be kept across a change to that list.
    return entry == cameraList.end() ? nullptr : &*entry;
}

}  // namespace sudsway::runner
