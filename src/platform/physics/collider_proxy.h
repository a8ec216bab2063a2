#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/physics/shape.h"

struct btDbvtNode;

namespace sudsway::platform {

/// Ids rise in the order in which colliders were switched on. Whatever has an order goes by them, never by addresses.
using ColliderId = std::uint64_t;
/// The lower id first.
using ColliderPair = std::pair<ColliderId, ColliderId>;
/// For each layer, those it interacts with.
using LayerTable = std::array<LayerMask, 32>;

/// What the physics world knows of an enabled collider. Private to this folder.
struct ColliderProxy {
    Collider* collider = nullptr;
    ColliderId id = 0;
    RigidBody* body = nullptr;
    int layer = 0;
    bool trigger = false;

    /// Null while it is scaled to nothing.
    std::shared_ptr<Shape> shape;
    Vec3 scale{0};
    Pose pose;
    Bounds bounds;
    /// Where it was at the last step, if it took part in that.
    std::optional<Vec3> sweepStart;
    btDbvtNode* leaf = nullptr;

    /// The collider has changed since this was filled.
    bool stale = false;
    bool resized = false;
    /// This has changed since the last step.
    bool moved = false;

    /// The way it came since the last step. Only bodies are swept; anything else jumps.
    Vec3 travel() const { return body && sweepStart ? pose.position - *sweepStart : Vec3{0}; }
    Bounds sweptBounds() const {
        return {glm::min(bounds.min, bounds.min - travel()), glm::max(bounds.max, bounds.max - travel())};
    }
};

}  // namespace sudsway::platform
