/*
 * Runs one fixed step of Bullet over the dynamic bodies and carries the result back to the scene.
 * Step shows Bullet the movers and the solid obstacles near them, drops the actors that were not
 * shown, simulates, moves the bodies and then compares the contacts with those of the last step.
 * Actors are kept between steps as long as their makeup holds, so Bullet's cached contacts live
 * on. The makeup in Backend is scratch space that ShowMover and ShowObstacle refill before use,
 * since Actor::Show may move it away.
 */
#include "platform/physics/dynamics.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr float kWorldReach = 10000;
constexpr unsigned kMostActors = 16384;
constexpr int kPooledContacts = 128;
/// Obstacles this close to a body's path are shown to Bullet.
constexpr float kObstacleReach = 0.5f;
constexpr float kTouchingGap = 0.005f;
/// A part that has shifted less than this on its body counts as unmoved.
constexpr float kPartTolerance = 2e-3f;
/// The share of an overlap that is undone in a step.
constexpr float kOverlapRecovery = 0.8f;

/// One collider of an actor, placed about the actor's centre.
struct Part {
    ColliderId id;
    std::shared_ptr<Shape> shape;
    Pose pose;

    // Shapes compare by address, which is reliable because the stored part keeps its shape alive.
    // The stored side is the makeup the actor was built from, so slow drift adds up and rebuilds
    // the actor once it passes the tolerance.
    bool operator==(const Part& other) const {
        return id == other.id && shape == other.shape &&
               glm::distance(pose.position, other.pose.position) < kPartTolerance &&
               glm::length(pose.rotation - other.pose.rotation) < kPartTolerance;
    }
};

/// What an actor is made from. When that changes, the actor is made anew.
struct Makeup {
    std::vector<Part> parts;
    /// 0 for an obstacle.
    float mass = 0;
    LayerMask layer = 0;
    LayerMask meets = 0;

    bool operator==(const Makeup&) const = default;
};

btVector3 FreeAxes(glm::bvec3 frozen) {
    return ToBullet(Vec3(glm::not_(frozen)));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

}  // namespace

// The dispatcher and the world hold pointers to members above them, and destruction runs
// backwards, so the world must stay after what it is built on.
struct Dynamics::Backend {
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox, boxOnSphere;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet's tree orders its nodes by address, which would let two runs differ; its sweep does not.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3{-kWorldReach}), ToBullet(Vec3{kWorldReach}), kMostActors, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    /// Filled afresh for each actor shown, so that a steady step allocates nothing.
    Makeup makeup;
};

/// A body or an obstacle in Bullet's world.
struct Dynamics::Actor {
    btDiscreteDynamicsWorld& world;
    Makeup makeup;
    std::vector<std::unique_ptr<btBoxShape>> meshBoxes;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> native;
    /// Where its centre was put for this step.
    Pose start;
    bool shown = true;

    Actor(btDiscreteDynamicsWorld& into, Makeup from, const Pose& pose) : world(into), makeup(std::move(from)) {
        // An obstacle uses its own shape, so a mesh keeps its triangles; a body gets a compound,
        // even for one part.
        btCollisionShape* shape = makeup.mass > 0 ? &JoinParts() : &makeup.parts.front().shape->native();
        btVector3 inertia(0, 0, 0);
        // A compound takes its inertia from the box around it, so a lone part is asked directly: a
        // ball then turns like a ball.
        if (makeup.mass > 0) {
            (makeup.parts.size() == 1 ? compound.getChildShape(0) : shape)->calculateLocalInertia(makeup.mass, inertia);
        }
        native = std::make_unique<btRigidBody>(makeup.mass, nullptr, shape, inertia);
        native->setUserPointer(this);
        // Set before the body is added, because the world files it by its bounds at that moment.
        native->setWorldTransform(ToBullet(pose));
        // Bullet multiplies these pair by pair, so against an obstacle a body's own values hold.
        native->setFriction(1);
        native->setRestitution(1);
        // Velocities are set from outside in each step, so Bullet must not put a slow body to
        // sleep.
        if (makeup.mass > 0) native->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(native.get(), static_cast<int>(makeup.layer), static_cast<int>(makeup.meets));
    }
    ~Actor() { world.removeRigidBody(native.get()); }

    btCompoundShape& JoinParts() {
        for (const Part& part : makeup.parts) {
            if (!part.shape->isMesh()) {
                compound.addChildShape(ToBullet(part.pose), &part.shape->native());
                continue;
            }
            const Bounds& box = part.shape->localBounds();
            // The extra 0.002 on each half keeps a flat mesh from having no thickness: a depth of
            // 0 becomes 0.004.
            meshBoxes.push_back(std::make_unique<btBoxShape>(ToBullet(box.size() / 2.f + kPartTolerance)));
            compound.addChildShape(ToBullet(part.pose) * ToBullet(Pose{box.center()}), meshBoxes.back().get());
        }
        return compound;
    }

    // For a compound the index is that of the child. For an obstacle it may be -1 or a triangle
    // number, and as an obstacle has a single part, clamping picks that one.
    ColliderId PartId(int index) const { return makeup.parts[Clamp(index, 0, std::ssize(makeup.parts) - 1)].id; }

    /// Takes `makeup` only when the actor is made anew.
    static btRigidBody& Show(std::unique_ptr<Actor>& actor, btDiscreteDynamicsWorld& world, Makeup& makeup,
                             const Pose& pose) {
        if (!actor || actor->makeup != makeup) actor = std::make_unique<Actor>(world, std::move(makeup), pose);
        actor->shown = true;
        actor->start = pose;
        actor->native->setCenterOfMassTransform(ToBullet(pose));
        return *actor->native;
    }
};

Dynamics::Dynamics() : backend_(std::make_unique<Backend>()) {
    // The general test now and then loses a ball on a floor as long as the runway; this one is exact.
    backend_->boxOnSphere.m_swapped = true;
    backend_->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                     &backend_->sphereOnBox);
    backend_->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                     &backend_->boxOnSphere);

    // Each body has felt its gravity already.
    backend_->world.setGravity({0, 0, 0});
    btContactSolverInfo& solver = backend_->world.getSolverInfo();
    solver.m_erp2 = kOverlapRecovery;
    // Undoing an overlap never adds speed, so a landing does not bounce.
    solver.m_splitImpulsePenetrationThreshold = 0;
}

// actors_ is declared after backend_ and so goes first, which lets the actors leave a world that
// still exists.
Dynamics::~Dynamics() = default;

std::vector<ColliderPair> Dynamics::Step(std::span<const Mover> movers, ColliderTree& tree, const LayerTable& layers) {
    for (auto& [id, actor] : actors_) actor->shown = false;
    for (const Mover& mover : movers) {
        ShowMover(mover, layers);
        // A body at rest looks 0.5 around its parts; one that covers 2 in this step looks 2.5.
        const float reach = kObstacleReach + glm::length(mover.body->velocity()) * Time::kFixedStep;
        for (const ColliderProxy* part : mover.parts) {
            const Bounds around{part->bounds.min - reach, part->bounds.max + reach};
            // Dynamic bodies are skipped because they come as movers themselves. The next search
            // overwrites this span, so nothing inside the loop may search the tree.
            for (const ColliderProxy* other : tree.Near(around, layers[part->layer])) {
                if (!other->trigger && (!other->body || other->body->isKinematic())) ShowObstacle(*other, layers);
            }
        }
    }
    std::erase_if(actors_, [](const auto& entry) { return !entry.second->shown; });

    // With zero substeps Bullet takes exactly one step of this length and carries no remainder
    // over. Without movers the actors have just been erased, so no contacts are left to report.
    if (!movers.empty()) backend_->world.stepSimulation(Time::kFixedStep, 0);
    for (const Mover& mover : movers) MoveBody(*mover.body, *actors_.at(mover.parts.front()->id));
    // Its room stays; the shapes that it names may go.
    backend_->makeup.parts.clear();
    return FindNewTouches();
}

void Dynamics::ShowMover(const Mover& mover, const LayerTable& layers) {
    const RigidBody& body = *mover.body;
    Pose centre{Vec3{0}, body.node().rotation()};
    // The parts count alike whatever their size: centres at x 0 and 2 give 1.
    for (const ColliderProxy* part : mover.parts) {
        centre.position += part->bounds.center() / static_cast<float>(mover.parts.size());
    }

    Makeup& makeup = backend_->makeup;
    makeup.parts.clear();
    makeup.mass = body.safeMass();
    makeup.layer = makeup.meets = 0;
    // Poses relative to the body do not change as it moves or turns, so the makeup stays equal and
    // the actor is kept.
    const Quat toLocal = glm::conjugate(centre.rotation);
    for (const ColliderProxy* part : mover.parts) {
        const Pose local{toLocal * (part->pose.position - centre.position), toLocal * part->pose.rotation};
        makeup.parts.push_back({part->id, part->shape, local});
        makeup.layer |= MaskOf(part->layer);
        makeup.meets |= layers[part->layer];
    }

    btRigidBody& native = Actor::Show(actors_[mover.parts.front()->id], backend_->world, makeup, centre);
    native.setFriction(body.friction);
    native.setRestitution(body.bounciness);
    native.setLinearFactor(FreeAxes(body.freezePosition));
    native.setAngularFactor(FreeAxes(body.freezeRotation));
    native.setLinearVelocity(ToBullet(body.velocity_));
    native.setAngularVelocity(ToBullet(body.angularVelocity_));
}

void Dynamics::ShowObstacle(const ColliderProxy& proxy, const LayerTable& layers) {
    Makeup& makeup = backend_->makeup;
    // The pose goes to Show and not into the part, so an obstacle that moves keeps its actor.
    makeup.parts.assign(1, {proxy.id, proxy.shape, {}});
    makeup.mass = 0;
    makeup.layer = MaskOf(proxy.layer);
    makeup.meets = layers[proxy.layer];
    Actor::Show(actors_[proxy.id], backend_->world, makeup, proxy.pose);
}

void Dynamics::MoveBody(RigidBody& body, const Actor& actor) const {
    body.velocity_ = FromBullet(actor.native->getLinearVelocity());
    body.angularVelocity_ = FromBullet(actor.native->getAngularVelocity());

    Vec3 move = FromBullet(actor.native->getWorldTransform().getOrigin()) - actor.start.position;
    Quat turn{1, 0, 0, 0};
    // Without spin the turn stays exactly the identity, so rounding does not creep into the
    // rotation.
    if (body.angularVelocity_ != Vec3{0}) {
        const btQuaternion end = actor.native->getOrientation();
        turn = Quat(end.w(), end.x(), end.y(), end.z()) * glm::conjugate(actor.start.rotation);
        // The node may lie off the actor's centre and then swings about it: an arm of (1, 0, 0)
        // turned a quarter about z adds (-1, 1, 0).
        const Vec3 arm = body.node().position() - actor.start.position;
        move += turn * arm - arm;
    }
    body.Advance(move, turn);
}

std::vector<ColliderPair> Dynamics::FindNewTouches() {
    std::vector<ColliderPair>& touching = nowTouching_;
    touching.clear();
    for (int i = 0; i < backend_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *backend_->dispatcher.getManifoldByIndexInternal(i);
        const auto& first = *static_cast<const Actor*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Actor*>(manifold.getBody1()->getUserPointer());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // The list form of minmax returns values; with two plain arguments it would return
            // references to temporaries.
            const ColliderPair pair = std::minmax({first.PartId(point.m_index0), second.PartId(point.m_index1)});
            // A pair begins at a gap under 0.005 or with an impulse, but lasts as long as Bullet
            // keeps a point for it. At a gap of 0.01 without impulse it does not begin, yet goes
            // on if it was touching, so a slight wobble is not reported as a new touch.
            const bool pressed = point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0;
            if (pressed || std::ranges::binary_search(touching_, pair)) touching.push_back(pair);
        }
    }
    // Several points can name one pair, and both the search above in the next step and the
    // difference below need sorted lists.
    std::ranges::sort(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    std::vector<ColliderPair> begun;
    std::ranges::set_difference(touching, touching_, std::back_inserter(begun));
    std::swap(touching_, touching);
    return begun;
}

}  // namespace sudsway::platform
