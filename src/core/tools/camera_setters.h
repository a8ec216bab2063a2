#pragma once

#include "platform/math.h"
#include "runner/player/camera_controller.h"

namespace sudsway::core {

/// An author's tool that copies the settings of one player state's camera, and writes them back every frame.
class CameraSetter : public Component {
public:
    /// From the character.
    Vec3 Position{0};
    Vec3 Rotation{0};
    float FOV = 0;
    float FarClipDistance = 0;

    /// Films with this camera until the player's state next changes.
    void SetActiveCamera();

protected:
    explicit CameraSetter(runner::PlayerState state) : cameraData_{.state = state} {}

private:
    void Start() override;
    void Update() override;

    runner::GameCamera cameraData_;
};

class RunnerCameraSetter final : public CameraSetter {
public:
    RunnerCameraSetter() : CameraSetter(runner::PlayerState::running) {}
};

class WashingCameraSetter final : public CameraSetter {
public:
    WashingCameraSetter() : CameraSetter(runner::PlayerState::washing) {}
};

}  // namespace sudsway::core
