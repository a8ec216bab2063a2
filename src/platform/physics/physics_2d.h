#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {

/// Simulates the Body2Ds below its node, in every fixed step, after the tweens of that step. It works in its node's
/// own x and y, so the panel that holds it may move and scale freely. Lengths are canvas units.
class World2D final : public Component {
public:
    Vec2 gravity{0, -981};

private:
    friend class Body2D;
    friend class Collider2D;
    struct Simulation;
    class Stepper;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    /// Has the world above `node` built anew for its next step.
    static void Invalidate(const Node& node);

    NotCloned<std::shared_ptr<Simulation>> simulation_;
};

/// Makes the Collider2Ds on and below its node one thing. A static or kinematic body goes where its node is put, and
/// a kinematic one knocks dynamic bodies on its way. A dynamic body moves its node.
/// The fields are read when the world is built: set them in the template.
class Body2D final : public Component {
public:
    enum class Type { Static, Kinematic, Dynamic };

    /// Pins a dynamic body at its node's origin, with a spring. Angles are about z, in the world's space.
    struct Hinge {
        float restAngle = 0;
        float minAngle = -70;
        float maxAngle = 70;
        /// Swings per second; 0 is no spring.
        float frequency = 4;
        /// 1 returns to rest without overshooting.
        float dampingRatio = 0.3f;
    };

    std::optional<Hinge> hinge;
    float gravityScale = 1;
    float bounciness = 0.1f;
    float friction = 0;

    explicit Body2D(Type type = Type::Dynamic) : type_(type) {}

    Type type() const { return type_; }
    /// Any type but Dynamic also stops it.
    void SetType(Type type);
    /// In the node's space; the middle of its colliders unless set.
    void SetCenterOfMass(Vec2 center);
    void SetVelocity(Vec2 velocity);
    /// Degrees per second.
    void SetAngularVelocity(float velocity);

private:
    friend struct World2D::Simulation;

    void OnEnable() override { World2D::Invalidate(node()); }
    void OnDisable() override { World2D::Invalidate(node()); }

    Type type_;
    std::optional<Vec2> centerOfMass_;
    Vec2 velocity_{0};
    float angularVelocity_ = 0;
};

/// A shape of the Body2D on or above its node, while it is enabled.
class Collider2D : public Component {
protected:
    Collider2D(std::vector<Vec2> points, float radius) : points_(std::move(points)), radius_(radius) {}

private:
    friend struct World2D::Simulation;

    void OnEnable() override { World2D::Invalidate(node()); }
    void OnDisable() override { World2D::Invalidate(node()); }

    /// A circle's centre, or a polygon's corners.
    std::vector<Vec2> points_;
    float radius_;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius, Vec2 center = {}) : Collider2D({center}, radius) {}
};

/// The convex outline around three to eight corners; throws for any other number.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> corners);
};

}  // namespace sudsway::platform
