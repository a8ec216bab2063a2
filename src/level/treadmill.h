#pragma once

#include "platform/scene/node.h"

namespace sudsway::level {

/// Makes a few stretches of scenery endless: its children lie end to end along z, and one that falls behind the
/// camera moves to the front.
class Treadmill final : public Component {
public:
    /// Of one child, which runs forward from its own origin.
    float length = 0;
    /// Nothing lies behind this node's origin.
    bool startsAtOrigin = false;

private:
    void LateUpdate() override;
};

}  // namespace sudsway::level
