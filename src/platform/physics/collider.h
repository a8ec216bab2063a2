#pragma once

#include "platform/physics/geometry.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

struct ColliderProxy;

/// A shape that rays, overlaps and bodies meet, on its node's layer, while it is active and enabled. It follows its
/// node, scale included; queries always see where things are now.
///
/// Two colliders report trigger contacts when at least one is a trigger and at least one belongs to a RigidBody.
/// The contact reaches each collider's node and its body's node. Switching a collider off ends its contacts without
/// an exit. Scaled to nothing, it meets nothing.
class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger);
    Vec3 center() const { return center_; }
    Collider& SetCenter(Vec3 center);

    /// The body on this node or the nearest above, or null.
    RigidBody* attachedBody() const;
    Bounds worldBounds() const;

protected:
    Collider(Geometry geometry, Vec3 center);

    const Geometry& geometry() const { return geometry_; }
    void Resize(Vec3 size);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// The node's scale along its own axes.
    Vec3 ScaleNow() const;
    Pose PoseNow() const;

    Geometry geometry_;
    Vec3 center_;
    bool trigger_ = false;
    /// Set while it is in the world.
    NotCloned<ColliderProxy*> proxy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {});

    Vec3 size() const { return geometry().size; }
    void SetSize(Vec3 size) { Resize(size); }
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

    float radius() const { return geometry().size.x / 2; }
    void SetRadius(float radius) { Resize(Vec3{2 * radius}); }
};

/// Stands along y; `height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});
};

/// The triangles of a mesh. A ray that hits it learns the texture coordinate; rays pass through their
/// backs. On a dynamic body it collides as the box around it.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
};

}  // namespace sudsway::platform
