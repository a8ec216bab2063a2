#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sudsway::events {

/// Bounces a collected day's tick in whenever it is enabled.
class CheckTickAnimation final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Pops a coin out of a day's slot whenever it is enabled, and sends it to the money.
class MoneyCollectedAnimation final : public Component {
public:
    Ref<Node> targetTransform;
    /// Of its growing and shrinking, after which it deactivates itself.
    float duration = 0.6f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 startPosition_{0};
};

}  // namespace sudsway::events
