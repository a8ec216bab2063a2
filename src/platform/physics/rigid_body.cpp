/*
 * Holds a body's velocities and moves its node. In a physics step the world calls SetLag(0), then
 * Accelerate, and Advance takes the motion of that step; between steps SetLag slides the node back
 * along that motion. The last move and turn are kept for this, and ForgetLastStep drops them where
 * sliding back would be wrong, as after a teleport.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr float kSmallestMass = 1e-4f;
const Quat kNoTurn{1, 0, 0, 0};

Vec3 WithoutAxes(Vec3 vector, glm::bvec3 axes) {
    return glm::mix(vector, Vec3{0}, axes);
}

bool IsFinite(Vec3 vector) {
    // The square also overflows for components beyond about 1.8e19, so those are refused along
    // with infinities and NaN.
    return std::isfinite(glm::dot(vector, vector));
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic()) return;
    motion_ = kinematic ? Motion::Kinematic : Motion::Dynamic;
    velocity_ = angularVelocity_ = force_ = Vec3{0};
    ForgetLastStep();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!isKinematic() && IsFinite(velocity)) velocity_ = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!isKinematic() && IsFinite(velocity)) angularVelocity_ = velocity;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    SetVelocity(velocity_ + impulse / safeMass());
}

void RigidBody::AddForce(Vec3 force) {
    if (!isKinematic() && IsFinite(force)) force_ += force;
}

void RigidBody::MovePosition(Vec3 position) {
    node().SetPosition(position);
}

void RigidBody::NoteTeleport() {
    ForgetLastStep();
    if (isActiveAndEnabled()) PhysicsWorld::Current().RestartSweep(*this);
}

void RigidBody::OnEnable() {
    ForgetLastStep();
    PhysicsWorld::Current().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

float RigidBody::safeMass() const {
    return std::max(kSmallestMass, mass);
}

void RigidBody::Accelerate(Vec3 gravity) {
    const Vec3 acceleration = std::exchange(force_, Vec3{0}) / safeMass() + (useGravity ? gravity : Vec3{0});
    velocity_ += acceleration * Time::kFixedStep;
    // The clamp makes strong drag stop the body: with a drag of 100 and a step of 0.02 the factor
    // would be -1 and turn it round.
    velocity_ = WithoutAxes(velocity_, freezePosition) * Clamp01(1 - drag * Time::kFixedStep);
    angularVelocity_ = WithoutAxes(angularVelocity_, freezeRotation) * Clamp01(1 - angularDrag * Time::kFixedStep);
}

void RigidBody::Advance(Vec3 move, Quat turn) {
    lastMove_ = WithoutAxes(move, freezePosition);
    lastTurn_ = turn;
    Displace(lastMove_, lastTurn_);
}

void RigidBody::SetLag(float share) {
    if (isKinematic() || share == lag_) return;
    // Going from lag 0 to 0.75 gives -0.75, a move back; returning to 0 gives 0.75 and undoes it.
    const float change = std::exchange(lag_, share) - share;
    Displace(lastMove_ * change, lastTurn_ == kNoTurn ? kNoTurn : glm::slerp(kNoTurn, lastTurn_, change));
}

void RigidBody::Displace(Vec3 move, Quat turn) {
    // Adding to the local position keeps whatever else has moved the node, and leaves the other axes exactly alone.
    if (move != Vec3{0}) {
        const Node* parent = node().parent();
        // The 3x3 part leaves out the parent's position, as a move is a direction: under a parent
        // scaled by 2, a world move of 1 becomes 0.5.
        const Vec3 localMove = parent ? glm::inverse(glm::mat3(parent->worldMatrix())) * move : move;
        // Under a parent of zero scale this is not finite, and the node ignores it.
        node().SetLocalPosition(node().localPosition() + localMove);
    }
    if (turn != kNoTurn) node().SetRotation(turn * node().rotation());
}

void RigidBody::ForgetLastStep() {
    lastMove_ = Vec3{0};
    lastTurn_ = kNoTurn;
    lag_ = 0;
}

}  // namespace sudsway::platform
