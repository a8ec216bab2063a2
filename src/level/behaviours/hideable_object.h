#pragma once

#include <memory>
#include <vector>

#include "level/format/sub_records.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sudsway::level {

/// Shrinks its object away and grows it back on a timer. Close to the player it stays as it is, whole or gone.
class HideableObject final : public Component {
public:
    std::shared_ptr<HideableObjectData> hideableObjectData;

private:
    void Start() override;
    Sequence Timer();
    Sequence Cycle();
    void Freeze();
    void Open();
    void Close(bool keepActive);

    std::vector<Ref<Collider>> colliders_;
    Vec3 initialScale_{1};
    Tween sizeTween_;
    bool isOpen_ = true;
};

}  // namespace sudsway::level
