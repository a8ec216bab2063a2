#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/collider_tree.h"

namespace sudsway::platform {

/// Steps the dynamic bodies that have a shape. Bullet is shown only those and the solid colliders near them, afresh
/// in every step, so the scene stays the one place where things are.
class Dynamics {
public:
    struct Mover {
        RigidBody* body;
        /// What it collides with, in the order of their ids; never empty.
        std::vector<const ColliderProxy*> parts;
    };

    Dynamics();
    ~Dynamics();

    /// Moves the bodies by one step and returns the pairs that began to touch.
    std::vector<ColliderPair> Step(std::span<const Mover> movers, ColliderTree& tree, const LayerTable& layers);

private:
    struct Backend;
    struct Actor;

    void ShowMover(const Mover& mover, const LayerTable& layers);
    void ShowObstacle(const ColliderProxy& proxy, const LayerTable& layers);
    void MoveBody(RigidBody& body, const Actor& actor) const;
    std::vector<ColliderPair> FindNewTouches();

    std::unique_ptr<Backend> backend_;
    /// By the id of their first collider.
    std::map<ColliderId, std::unique_ptr<Actor>> actors_;
    /// Sorted. The other list lends its room to the next step.
    std::vector<ColliderPair> touching_, nowTouching_;
};

}  // namespace sudsway::platform
