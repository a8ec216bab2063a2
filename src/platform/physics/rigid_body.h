#pragma once

#include "platform/scene/node.h"

namespace sudsway::platform {

/// Makes the colliders on and below its node one moving thing. A kinematic body goes where its node is put; a dynamic
/// one falls and collides as well, and moving its node (or a node above) carries it along.
/// Its path between two steps is swept, so that no speed skips a thin trigger.
class RigidBody final : public Component {
public:
    enum class Motion { Kinematic, Dynamic };

    float mass = 1;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    float bounciness = 0;
    float friction = 0.6f;
    /// World axes along and about which the simulation leaves the body alone.
    glm::bvec3 freezePosition{false};
    glm::bvec3 freezeRotation{false};

    explicit RigidBody(Motion motion = Motion::Kinematic);

    bool isKinematic() const;
    void SetKinematic(bool kinematic);

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second.
    void SetAngularVelocity(Vec3 velocity);
    void AddImpulse(Vec3 impulse);
    /// Acts during the next step.
    void AddForce(Vec3 force);
    void MovePosition(Vec3 position);

    /// Says that the node was just moved in a jump, so that nothing on the way counts as touched.
    void NoteTeleport();
};

}  // namespace sudsway::platform
