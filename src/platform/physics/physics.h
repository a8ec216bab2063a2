#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

namespace sudsway::platform {

/// Good for the frame in which it was found.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point, normal;
    float distance = 0;
    /// Only from a MeshCollider.
    Vec2 uv;

    /// The node of the collider's body when it has one, else the collider's own.
    Node& object() const;
};

/// Questions to the physics world. They meet triggers too; a ray ignores a collider that it starts inside.
class Physics {
public:
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers);
    /// Fills `hits` with the nearest hits, one per collider and nearest first, and returns the part it filled.
    static std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                        std::span<RayHit> hits);

    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                 LayerMask layers = kAllLayers);
    /// Puts what it meets in `found`, in place of what was there, so that a caller in every frame can keep one list.
    static void OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                           std::vector<Ref<Collider>>& found);
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

    /// (0, -9.81, 0) unless set.
    static void SetGravity(Vec3 gravity);
    static Vec3 Gravity();
    /// Whether colliders of two layers touch and report contacts; all do unless told otherwise.
    static void SetLayersInteract(int first, int second, bool interact);
};

}  // namespace sudsway::platform
