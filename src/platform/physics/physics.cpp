/*
 * Answers rays and overlaps for the scene. A query takes the tree from the physics world, gets the
 * candidates whose bounds may fit and lets their shapes decide, so the tree may offer too many
 * without harm. Overlaps come in the order of collider ids, rays by distance. Gravity and the
 * layer settings pass straight through to the world.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace sudsway::platform {
namespace {

/// Stands in for an endless ray.
constexpr float kLongestRay = 1e5f;

void Overlap(const Geometry& geometry, const Pose& pose, LayerMask layers, std::vector<Ref<Collider>>& found) {
    const Shape shape(geometry, Vec3{1});
    found.clear();
    // A proxy without a shape is not kept in the tree, so proxy->shape is there to use.
    for (const ColliderProxy* proxy : PhysicsWorld::Current().FreshTree().Near(shape.BoundsAt(pose), layers)) {
        if (shape.Touches(pose, *proxy->shape, proxy->pose)) found.emplace_back(proxy->collider);
    }
}

}  // namespace

Node& RayHit::object() const {
    // A hit on one part of a body counts as a hit on the body's node.
    const RigidBody* body = collider->attachedBody();
    return body ? body->node() : collider->node();
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    RayHit nearest;
    // With room for a single hit, the list keeps the nearest.
    if (RaycastAll(origin, direction, maxDistance, layers, {&nearest, 1}).empty()) return std::nullopt;
    return nearest;
}

std::span<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                      std::span<RayHit> hits) {
    direction = Normalized(direction);
    // An infinite range becomes the longest ray, and a negative one becomes 0, which finds
    // nothing.
    maxDistance = Clamp(maxDistance, 0, kLongestRay);

    // The nearest hits are kept in order in `hits` itself, so that a ray allocates nothing.
    std::size_t count = 0;
    ColliderTree& tree = PhysicsWorld::Current().FreshTree();
    for (const ColliderProxy* proxy : tree.Along(origin, origin + direction * maxDistance, layers)) {
        std::optional<RayHit> hit = proxy->shape->Raycast(proxy->pose, origin, direction, maxDistance);
        if (!hit) continue;
        // Equal distances go after, so the lower id stays first. With room for 2 and hits at 3 and
        // 5, a hit at 4 pushes out the 5, and one at 6 is skipped. An empty `hits` skips whatever
        // is found.
        const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RayHit::distance);
        if (place == hits.begin() + count && count == hits.size()) continue;
        if (count < hits.size()) ++count;
        std::move_backward(place, hits.begin() + count - 1, hits.begin() + count);
        *place = *hit;
        place->collider = proxy->collider;
    }
    return hits.first(count);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    OverlapBox(center, halfExtents, rotation, layers, found);
    return found;
}

void Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                         std::vector<Ref<Collider>>& found) {
    Overlap({Geometry::Kind::Box, halfExtents * 2.f}, {center, rotation}, layers, found);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    Overlap({Geometry::Kind::Sphere, Vec3{radius * 2}}, {center}, layers, found);
    return found;
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld::Current().gravity = gravity;
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Current().gravity;
}

void Physics::SetLayersInteract(int first, int second, bool interact) {
    PhysicsWorld::Current().SetLayersInteract(first, second, interact);
}

}  // namespace sudsway::platform
