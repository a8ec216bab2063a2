/*
 * Ties the public fields to the camera that the controller holds for one player state. Start fills
 * them first, so that Update writes back what was there until someone edits a field. Without a
 * camera, Update does nothing.
 */
#include "core/tools/camera_setters.h"

#include "platform/render/camera.h"

namespace sudsway::core {

using runner::CameraController;

void CameraSetter::SetActiveCamera() {
    if (CameraController::instance) CameraController::instance->SetCameraState(cameraData_.state);
}

void CameraSetter::Start() {
    if (!CameraController::instance || !Camera::Main()) return;
    const runner::GameCamera* entry = CameraController::instance->GetCameraByStat(cameraData_.state);
    if (!entry) return;
    cameraData_ = *entry;

    const VirtualCamera& camera = *cameraData_.camera;
    Position = camera.followOffset;
    Rotation = camera.node().localEuler();
    FOV = camera.fieldOfView;
    // A camera with no far plane of its own starts from the main camera's, and Update then stores
    // that value in it.
    FarClipDistance = camera.farPlane.value_or(Camera::Main()->farPlane);
}

void CameraSetter::Update() {
    if (!cameraData_.camera) return;
    VirtualCamera& camera = *cameraData_.camera;
    camera.followOffset = Position;
    camera.node().SetLocalEuler(Rotation);
    camera.fieldOfView = FOV;
    camera.farPlane = FarClipDistance;
}

}  // namespace sudsway::core
