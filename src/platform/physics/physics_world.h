#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/dynamics.h"
#include "platform/physics/trigger_tracker.h"
#include "platform/scene/system.h"

namespace sudsway::platform {

/// Mirrors the enabled colliders and bodies of an App, steps them and reports their contacts. A collider that moves
/// only takes a note; it is read again when something next needs to know. Private to this folder.
class PhysicsWorld final : public System {
public:
    Vec3 gravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return System::Get<PhysicsWorld>(); }

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Starts the sweeps of a body's colliders from where they are now.
    void RestartSweep(const RigidBody& body);

    void SetLayersInteract(int first, int second, bool interact);

    /// The colliders as they are now.
    ColliderTree& FreshTree();

    void Run(Phase phase) override;

private:
    void MarkStaleBelow(const Node& node);
    void Refresh(ColliderProxy& proxy);
    RigidBody* FindBody(const Node& node) const;
    void SetBody(ColliderProxy& proxy, RigidBody* body);
    void CollidingParts(const RigidBody& body, std::vector<const ColliderProxy*>& parts) const;

    void Step();
    std::vector<ColliderPair> MoveBodies();
    void Report(Node::Contact kind, ColliderPair pair);

    LayerTable layers_;
    ColliderId nextId_ = 1;
    std::unordered_map<ColliderId, ColliderProxy> proxies_;
    std::vector<ColliderProxy*> stale_;
    std::vector<ColliderProxy*> moved_;

    /// In the order they were switched on.
    std::vector<RigidBody*> bodies_;
    std::unordered_map<const Node*, RigidBody*> bodyOnNode_;
    std::unordered_map<const RigidBody*, std::vector<ColliderProxy*>> partsOfBody_;

    ColliderTree tree_;
    TriggerTracker triggers_;
    std::vector<ContactEvent> contactEvents_;
    /// Kept from step to step with their lists, so that a steady step allocates nothing.
    std::vector<Dynamics::Mover> movers_;
    /// Made for the first body that can collide.
    std::unique_ptr<Dynamics> dynamics_;
};

}  // namespace sudsway::platform
