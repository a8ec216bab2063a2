#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

/// A shape that rays, overlaps and bodies meet, on its node's layer, while it is active and enabled. It follows its
/// node, scale included; queries always see where things are now.
///
/// Two colliders report trigger contacts when at least one is a trigger and at least one belongs to a RigidBody.
/// The contact reaches each collider's node and its body's node. Switching a collider off ends its contacts without
/// an exit.
class Collider : public Component {
public:
    bool isTrigger() const;
    Collider& SetTrigger(bool trigger);
    Vec3 center() const;
    Collider& SetCenter(Vec3 center);

    /// The body on this node or the nearest above, or null.
    RigidBody* attachedBody() const;
    Bounds worldBounds() const;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {});

    Vec3 size() const;
    void SetSize(Vec3 size);
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

    float radius() const;
    void SetRadius(float radius);
};

/// Stands along y; `height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});
};

/// The triangles of a mesh. A ray that hits it learns the texture coordinate.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
};

}  // namespace sudsway::platform
