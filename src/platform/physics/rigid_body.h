#pragma once

#include "platform/scene/node.h"

namespace sudsway::platform {

/// Makes the colliders on and below its node one moving thing. A kinematic body goes where its node is put; a dynamic
/// one falls and collides as well, and moving its node (or a node above) carries it along.
/// Its path between two steps is swept, so that no speed skips a thin trigger.
///
/// A dynamic body collides with its solid colliders, or with its triggers when it has no others. Between steps its
/// node is shown part of the way along the last step, so that it moves smoothly at any frame rate.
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

    explicit RigidBody(Motion motion = Motion::Kinematic) : motion_(motion) {}

    bool isKinematic() const { return motion_ == Motion::Kinematic; }
    void SetKinematic(bool kinematic);

    // A kinematic body has no velocity, and ignores what would give it one.
    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second.
    void SetAngularVelocity(Vec3 velocity);
    void AddImpulse(Vec3 impulse);
    /// Acts during the next step.
    void AddForce(Vec3 force);
    void MovePosition(Vec3 position);

    /// Says that the node was just moved in a jump, so that nothing on the way counts as touched.
    void NoteTeleport();

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Applies a step's gravity, force and drag to the velocities.
    void Accelerate(Vec3 gravity);
    /// Moves the node by what a step came to.
    void Advance(Vec3 move, Quat turn);
    /// Holds the node back by a share of the last step; 0 is where the simulation has it.
    void SetLag(float share);
    void Displace(Vec3 move, Quat turn);
    void ForgetLastStep();
    float safeMass() const;

    Motion motion_;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 force_{0};
    Vec3 lastMove_{0};
    Quat lastTurn_{1, 0, 0, 0};
    float lag_ = 0;
};

}  // namespace sudsway::platform
