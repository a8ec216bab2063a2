#pragma once

#include <memory>
#include <optional>

#include "platform/physics/physics.h"

class btCollisionShape;

namespace sudsway::platform {

/// A geometry at one scale, and the exact tests against it. Private to this folder.
class Shape {
public:
    Shape(const Geometry& geometry, Vec3 scale);
    ~Shape();

    bool isMesh() const { return kind_ == Geometry::Kind::Mesh; }
    const Bounds& localBounds() const { return bounds_; }
    Bounds BoundsAt(const Pose& pose) const;

    /// `direction` has unit length. The hit names no collider.
    std::optional<RayHit> Raycast(const Pose& pose, Vec3 origin, Vec3 direction, float maxDistance) const;

    /// The share of `travel` at which this shape, arriving at `pose` by it, first touches the other.
    /// Two meshes never touch.
    std::optional<float> FirstTouch(const Pose& pose, Vec3 travel, const Shape& other, const Pose& otherPose) const;
    bool Touches(const Pose& pose, const Shape& other, const Pose& otherPose) const {
        return FirstTouch(pose, Vec3{0}, other, otherPose).has_value();
    }

    /// Made when first needed, as most colliders are never approached.
    btCollisionShape& native() const;

private:
    struct MeshTree;

    MeshTree& tree() const;
    std::optional<RayHit> RaycastMesh(Vec3 origin, Vec3 direction, float maxDistance) const;

    Geometry::Kind kind_;
    MeshPtr mesh_;
    Vec3 scale_;
    Bounds bounds_;
    mutable std::shared_ptr<MeshTree> tree_;
    mutable std::unique_ptr<btCollisionShape> native_;
};

}  // namespace sudsway::platform
