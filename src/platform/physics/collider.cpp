/*
 * Holds a collider's shape settings and tells the physics world when they go out of date. While
 * enabled, the collider is in the world through proxy_; setters and transform changes mark that
 * proxy stale instead of updating it. While disabled, proxy_ is null and the setters just store
 * the value. Scale and pose are worked out from the node on demand.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace sudsway::platform {

Collider::Collider(Geometry geometry, Vec3 center) : geometry_(std::move(geometry)), center_(center) {}

Collider& Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    OnTransformChanged();
    return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
    center_ = center;
    OnTransformChanged();
    return *this;
}

void Collider::Resize(Vec3 size) {
    geometry_.size = size;
    // A stale mark does not say that the geometry itself differs, so that is noted apart.
    if (*proxy_) (*proxy_)->resized = true;
    OnTransformChanged();
}

RigidBody* Collider::attachedBody() const {
    return node().GetInParent<RigidBody>();
}

Bounds Collider::worldBounds() const {
    return Shape(geometry_, ScaleNow()).BoundsAt(PoseNow());
}

Vec3 Collider::ScaleNow() const {
    // Unlike the product of the scales, this is right for a node that is turned under an unevenly scaled parent.
    const Mat4& world = node().worldMatrix();
    // A unit axis dotted with its world column gives the scale along it: column (0, 3, 0) on axis
    // (0, 1, 0) gives 3.
    const glm::mat3 axes = glm::mat3_cast(node().rotation());
    return {glm::dot(Vec3(world[0]), axes[0]), glm::dot(Vec3(world[1]), axes[1]), glm::dot(Vec3(world[2]), axes[2])};
}

Pose Collider::PoseNow() const {
    return {node().ToWorld(center_), node().rotation()};
}

void Collider::OnEnable() {
    WatchTransform();
    *proxy_ = &PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    // proxy_ is emptied before Remove runs, so a later change finds nothing to mark.
    PhysicsWorld::Current().Remove(*std::exchange(*proxy_, nullptr));
}

void Collider::OnTransformChanged() {
    if (*proxy_) PhysicsWorld::Current().MarkStale(**proxy_);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider({Geometry::Kind::Box, size}, center) {}

SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider({Geometry::Kind::Sphere, Vec3{2 * radius}}, center) {}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : Collider({Geometry::Kind::Capsule, {2 * radius, height, 2 * radius}}, center) {}

MeshCollider::MeshCollider(MeshPtr mesh) : Collider({Geometry::Kind::Mesh, Vec3{0}, std::move(mesh)}, {}) {}

}  // namespace sudsway::platform
