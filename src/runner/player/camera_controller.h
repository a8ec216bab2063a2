#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "runner/player/player_state.h"

namespace sudsway::runner {

/// A virtual camera and the state that it films.
struct GameCamera {
    Ref<VirtualCamera> camera;
    PlayerState state = PlayerState::running;

    void Activate(PlayerState current) const;
};

/// Switches the virtual cameras as the player's state changes.
class CameraController final : public Component {
public:
    static inline StaticRef<CameraController> instance;

    std::vector<GameCamera> cameraList;

    void SetCameraState(PlayerState state);
    /// The first for that state, or null.
    const GameCamera* GetCameraByStat(PlayerState state) const;

private:
    void Awake() override;
};

}  // namespace sudsway::runner
