/*
 * Steps a Box2D world for the bodies below a World2D node and writes the result back to their
 * nodes. In the physics phase the Stepper calls Step on the enabled worlds, which first builds a
 * Simulation if Invalidate has dropped the old one or IsOutdated finds a node moved from
 * elsewhere. Velocities live in Body2D and are copied in before a step and out after it, so a
 * rebuild keeps the motion. Box2D is given metres in the world node's own space, a hundredth of
 * the units used outside.
 */
#include "platform/physics/physics_2d.h"

#include <stdexcept>

#include <box2d/box2d.h>

#include "platform/scene/relative_transform.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

/// Box2D is tuned for things of about a metre.
constexpr float kUnitsPerMetre = 100;
/// A pin on a fast wheel covers many times its own width in a fixed step.
constexpr int kSubsteps = 16;
constexpr float kSubstep = Time::kFixedStep / kSubsteps;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;
/// Box2D cannot make a polygon of less area, in square metres.
constexpr float kSmallestArea = 1e-4f;

b2Vec2 ToMetres(Vec2 point) {
    return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 point) {
    return Vec2(point.x, point.y) * kUnitsPerMetre;
}

/// Where a node lies in the plane of a world above it.
struct Place {
    Mat4 matrix;

    Place(const Node& node, const Node& world) : matrix(MatrixBetween(node, world).value_or(Mat4{1})) {}

    b2Vec2 Point(Vec2 local = {}) const { return ToMetres(matrix * Vec4(local, 0, 1)); }
    float radians() const { return std::atan2(matrix[0].y, matrix[0].x); }
    float scale() const { return glm::length(Vec2(matrix[0])); }
};

// The signed turn of at most half a circle: from 170 to -170 degrees the plain difference is -340,
// and this gives 20.
float ShortestTurn(float fromRadians, float toRadians) {
    return std::remainder(toRadians - fromRadians, 2 * kPi);
}

// Tries the triangles that fan out from the first corner. The cross product is twice a triangle's
// area, hence the 2: right-angled legs of 1 unit give 0.01 * 0.01 = 0.0001, too little, and legs
// of 10 units give 0.01.
bool HasArea(std::span<const b2Vec2> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
        if (std::abs(b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0])) > 2 * kSmallestArea) return true;
    }
    return false;
}

}  // namespace

/// The Box2D world for the bodies as they were when it was made. Any change to them drops it.
struct World2D::Simulation {
    struct Entry {
        Ref<Body2D> body;
        b2Body* native;
        /// As the last step left the node, to tell when something else has moved it.
        Mat4 matrix;
    };

    const Node& space;
    b2World world{{0, 0}};
    std::vector<Entry> entries;

    explicit Simulation(const Node& node) : space(node) {
        world.SetAllowSleeping(false);
        for (const Ref<Body2D>& body : space.GetAllInChildren<Body2D>()) {
            if (body->isActiveAndEnabled()) AddBody(*body);
        }
    }

    void AddBody(Body2D& body) {
        const Place place(body.node(), space);
        // A static body is kinematic to Box2D as well. Its velocity stays zero, and when its node
        // is moved IsOutdated has the world rebuilt.
        const bool dynamic = body.type_ == Body2D::Type::Dynamic;
        b2BodyDef definition;
        definition.type = dynamic ? b2_dynamicBody : b2_kinematicBody;
        definition.position = place.Point();
        const float rest = body.hinge ? Radians(body.hinge->restAngle) : 0;
        // Box2D's angles run on past half a circle and the hinge limits are compared with them as
        // they are, so the start is taken on the turn nearest to rest. With rest at 170 degrees
        // and the node at -175 it is 185.
        definition.angle = rest + ShortestTurn(rest, place.radians());
        definition.gravityScale = body.gravityScale;
        b2Body& native = *world.CreateBody(&definition);
        entries.push_back({&body, &native, place.matrix});

        for (const Ref<Collider2D>& collider : body.node().GetAllInChildren<Collider2D>()) {
            // Colliders under a nested body belong to that one, so they are not added here.
            const bool isOwn = collider->node().GetInParent<Body2D>() == &body;
            if (isOwn && collider->isActiveAndEnabled()) AddFixture(*collider, body, native);
        }
        if (!dynamic) return;
        // This must follow the fixtures, because Box2D works out the mass anew as they are
        // created. The chosen centre goes through the world's space to pick up the node's scale,
        // which the native body lacks.
        SetMass(native,
                body.centerOfMass_ ? native.GetLocalPoint(place.Point(*body.centerOfMass_)) : native.GetLocalCenter());
        if (body.hinge) AddHinge(native, *body.hinge);
    }

    void AddFixture(const Collider2D& collider, const Body2D& body, b2Body& native) const {
        const Place place(collider.node(), space);
        std::vector<b2Vec2> points;
        for (const Vec2& point : collider.points_) points.push_back(native.GetLocalPoint(place.Point(point)));

        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef definition;
        if (points.size() == 1) {
            circle.m_p = points.front();
            circle.m_radius = collider.radius_ * place.scale() / kUnitsPerMetre;
            definition.shape = &circle;
        } else {
            if (!HasArea(points)) return;
            polygon.Set(points.data(), static_cast<int>(points.size()));
            definition.shape = &polygon;
        }
        definition.density = 1;
        definition.friction = body.friction;
        definition.restitution = body.bounciness;
        native.CreateFixture(&definition);
    }

    /// Keeps the spread of the mass about its new centre. A body without colliders weighs one, and still turns.
    static void SetMass(b2Body& native, b2Vec2 center) {
        constexpr float kLeastSpread = 0.01f;
        const float mass = native.GetMass() > 0 ? native.GetMass() : 1;
        // GetInertia is about the body's origin, so taking away the squared distance of the old
        // centre leaves the spread about that centre. With mass 2, inertia 2.5 and the old centre
        // 1 m out it is 1.25 - 1 = 0.25, and a new centre at the origin gives an inertia of 0.5.
        // The least spread keeps the inertia above zero for a body without shapes.
        const float spread = native.GetInertia() / mass - native.GetLocalCenter().LengthSquared();
        const b2MassData data{mass, center, mass * (std::max(spread, kLeastSpread) + center.LengthSquared())};
        native.SetMassData(&data);
    }

    void AddHinge(b2Body& native, const Body2D::Hinge& hinge) {
        const b2BodyDef ground;
        b2RevoluteJointDef joint;
        joint.Initialize(world.CreateBody(&ground), &native, native.GetPosition());
        // Initialize has taken the present angle as the reference. Zero makes the limits absolute:
        // a body built at 20 degrees with a limit of 70 can turn 50 further, not 70.
        joint.referenceAngle = 0;
        joint.enableLimit = true;
        joint.lowerAngle = Radians(std::min(hinge.minAngle, hinge.maxAngle));
        joint.upperAngle = Radians(std::max(hinge.minAngle, hinge.maxAngle));
        world.CreateJoint(&joint);
    }

    // A kinematic body is expected to move and is followed by velocity instead. Comparing exactly
    // works since MoveNode stores the matrix as read back from the node.
    bool IsOutdated() const {
        return std::ranges::any_of(entries, [&](const Entry& entry) {
            if (!entry.body) return true;
            return entry.body->type_ != Body2D::Type::Kinematic &&
                   Place(entry.body->node(), space).matrix != entry.matrix;
        });
    }

    void Step(Vec2 gravity) {
        world.SetGravity(ToMetres(gravity));
        for (const Entry& entry : entries) SetVelocities(*entry.body, *entry.native);
        // The spring is worked out anew in each substep, as its pull changes with the angle and
        // Box2D clears torques after a step.
        for (int substep = 0; substep < kSubsteps; ++substep) {
            for (const Entry& entry : entries) {
                if (entry.body->hinge) PullSpring(*entry.native, *entry.body->hinge);
            }
            world.Step(kSubstep, kVelocityIterations, kPositionIterations);
        }
        for (Entry& entry : entries) {
            if (entry.body->type_ == Body2D::Type::Dynamic) MoveNode(entry);
        }
    }

    void SetVelocities(const Body2D& body, b2Body& native) const {
        if (body.type_ != Body2D::Type::Kinematic) {
            native.SetLinearVelocity(ToMetres(body.velocity_));
            native.SetAngularVelocity(Radians(body.angularVelocity_));
            return;
        }
        const Place target(body.node(), space);
        // The speed that reaches the node in one whole fixed step: 50 units are 0.5 m, which in a
        // step of 0.02 s would take 25 m/s. Measuring from the native body makes up for any
        // earlier shortfall.
        native.SetLinearVelocity(1 / Time::kFixedStep * (target.Point() - native.GetPosition()));
        native.SetAngularVelocity(ShortestTurn(native.GetAngle(), target.radians()) / Time::kFixedStep);
    }

    static void PullSpring(b2Body& native, const Body2D::Hinge& hinge) {
        const float rate = 2 * kPi * hinge.frequency;
        const float pull = rate * rate * (Radians(hinge.restAngle) - native.GetAngle());
        const float brake = 2 * hinge.dampingRatio * rate * native.GetAngularVelocity();
        // Multiplying by the inertia about the pin makes the swing independent of mass. At 4
        // swings per second the rate is about 25, so 0.1 radians off rest gives about 63 radians
        // per second squared.
        native.ApplyTorque(native.GetInertia() * (pull - brake), true);
    }

    void MoveNode(Entry& entry) const {
        Body2D& body = *entry.body;
        Node& node = body.node();
        body.velocity_ = ToUnits(entry.native->GetLinearVelocity());
        body.angularVelocity_ = Degrees(entry.native->GetAngularVelocity());

        const float turn = ShortestTurn(Place(node, space).radians(), entry.native->GetAngle());
        node.Rotate({0, 0, Degrees(turn)});
        // A hinged body stays on its pin, and the world's own node has no position within itself,
        // so those just turn. The depth comes from the last matrix, as Box2D knows only x and y.
        if (const auto toParent = body.hinge || &node == &space ? std::nullopt : MatrixBetween(space, *node.parent())) {
            node.SetLocalPosition(*toParent * Vec4(ToUnits(entry.native->GetPosition()), entry.matrix[3].z, 1));
        }
        entry.matrix = Place(node, space).matrix;
    }
};

class World2D::Stepper final : public System {
public:
    std::vector<World2D*> worlds;

    void Run(Phase phase) override {
        if (phase != Phase::Physics) return;
        for (World2D* world : worlds) world->Step();
    }
};

void World2D::OnEnable() {
    System::Get<Stepper>().worlds.push_back(this);
}

void World2D::OnDisable() {
    std::erase(System::Get<Stepper>().worlds, this);
    simulation_->reset();
}

void World2D::Step() {
    std::shared_ptr<Simulation>& simulation = *simulation_;
    if (!simulation || simulation->IsOutdated()) simulation = std::make_shared<Simulation>(node());
    simulation->Step(gravity);
}

void World2D::Invalidate(const Node& node) {
    if (auto* world = node.GetInParent<World2D>()) world->simulation_->reset();
}

void Body2D::SetType(Type type) {
    if (std::exchange(type_, type) == type) return;
    velocity_ = Vec2{0};
    angularVelocity_ = 0;
    World2D::Invalidate(node());
}

void Body2D::SetCenterOfMass(Vec2 center) {
    centerOfMass_ = center;
    World2D::Invalidate(node());
}

void Body2D::SetVelocity(Vec2 velocity) {
    if (type_ == Type::Dynamic) velocity_ = velocity;
}

void Body2D::SetAngularVelocity(float velocity) {
    if (type_ == Type::Dynamic) angularVelocity_ = velocity;
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> corners) : Collider2D(corners, 0) {
    // The base was given a copy, so `corners` is still whole here. A single corner would otherwise
    // be taken for a circle by AddFixture.
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
        throw std::invalid_argument("A polygon collider needs three to eight corners.");
    }
}

}  // namespace sudsway::platform
