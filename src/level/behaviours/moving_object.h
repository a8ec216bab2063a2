#pragma once

#include <memory>

#include "level/format/sub_records.h"
#include "platform/scene/component.h"

namespace sudsway::level {

/// Sways its object from side to side, and runs it down the runway once it is released.
class MovingObject final : public Component {
public:
    /// Null: the object stands still.
    std::shared_ptr<MovementData> movementData;

    void Release();
    void Stop();

private:
    void Start() override;
    void Update() override;
    Sequence Begin();
    Sequence Sway();
    Sequence Leg(float x, float duration);
};

}  // namespace sudsway::level
