#pragma once

#include <vector>

#include "platform/scene/node.h"

// Background motion.

namespace sudsway::meta {

/// Moves at a constant velocity along its own axes.
class AutoMove final : public Component {
public:
    Vec3 speed{0};

    /// Swings about y, between its starting angle and 60 degrees further, for ever.
    Sequence RotateLoop();

private:
    void Update() override;
};

/// Travels to the second of its markers again and again.
class MovePath final : public Component {
public:
    /// Jumps back to the start instead of travelling back.
    bool oneWay = false;
    /// They share this node's parent. With fewer than two it travels to that parent's origin.
    std::vector<Ref<Node>> pathObjects;

private:
    void Start() override;
};

}  // namespace sudsway::meta
