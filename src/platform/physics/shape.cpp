/*
 * Answers exact ray and sweep queries against one geometry at one scale. The constructor settles
 * size and bounds; the Bullet shape and, for a mesh, its shared search tree are built on first use
 * and then kept. Raycast takes the ray into the shape's own space, picks the test by kind and
 * turns the hit back into the world. FirstTouch works in the other shape's space and steps a
 * convex mover along its path, against one convex obstacle or against each mesh triangle near the
 * path.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/ray_tests.h"
#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

/// Nothing is thinner than this, so that flat things can still be divided by.
constexpr float kThinnest = 1e-4f;
// A gap this small counts as touching. The mesh query in FirstTouch is widened by the same amount,
// so that it doesn't leave out a triangle the sweep would accept.
constexpr float kTouchingGap = 1e-3f;
// Upper limit for a box's margin. Bullet shrinks the box's core by the margin and the sweep adds
// it back as a round skin, so this is how far edges and corners may be rounded off.
constexpr float kBoxRounding = 0.01f;
constexpr int kMostSweepSteps = 32;

/// Moves `mover` from `start` along `travel`, each time as far as the gap between the shapes allows.
std::optional<float> SweepConvex(const btConvexShape& mover, btTransform start, const btVector3& travel,
                                 const btConvexShape& other, const btTransform& otherPlace) {
    // Kept apart because `start` is overwritten at each step, while `share` is measured from here.
    const btVector3 origin = start.getOrigin();
    float share = 0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        start.setOrigin(origin + travel * share);
        btGjkEpaSolver2::sResults cores;
        // Bullet measures between the cores, without margins, and returns false when the cores
        // themselves overlap, which is certainly a touch.
        if (!btGjkEpaSolver2::Distance(&mover, start, &other, otherPlace, btVector3(1, 0, 0), cores)) return share;
        const float gap = cores.distance - mover.getMargin() - other.getMargin();
        if (gap <= kTouchingGap) return share;

        // Bullet gives the normal in the mover's space, pointing from the other shape to the
        // mover, hence the rotation and the minus sign. The result is how much of the gap the
        // whole travel would close.
        const float closing = -travel.dot(start.getBasis() * cores.normal);
        // Shapes that part or slide past can't meet later, as both are convex. Zero travel also
        // ends here after one check, which makes Touches a plain overlap test.
        if (closing <= 0 || share == 1) break;
        // With a gap of 0.5 and a closing of 2 the mover may advance by 0.25 of the travel without
        // passing through. The cap at exactly 1 has the end pose tested too, and makes the
        // comparison above reliable.
        share = std::min(share + gap / closing, 1.f);
    }
    return std::nullopt;
}

// Sweeps the mover against the triangles Bullet hands over and keeps the smallest share. Corners
// arrive in the mesh shape's space, so `start` and `travel` have to be in that space as well.
struct TriangleSweep final : btTriangleCallback {
    const btConvexShape& mover;
    btTransform start;
    btVector3 travel;
    std::optional<float> first;

    TriangleSweep(const btConvexShape& shape, const btTransform& from, const btVector3& by)
        : mover(shape), start(from), travel(by) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Nothing can come before a touch at the very start, so the remaining triangles are
        // skipped.
        if (first == 0.f) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would give the triangle a thickness and report touches too
        // early.
        triangle.setMargin(0);
        const std::optional<float> share = SweepConvex(mover, start, travel, triangle, btTransform::getIdentity());
        if (share && (!first || *share < *first)) first = share;
    }
};

// Ends up with the nearest front-facing triangle: Bullet takes the returned fraction as the new
// limit, so a later report is always closer than the one it replaces. The index stays -1 when
// nothing is hit.
struct NearestTriangle final : btTriangleRaycastCallback {
    int triangle = -1;
    btVector3 normal{0, 0, 0};

    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int index) override {
        triangle = index;
        normal = hitNormal;
        return fraction;
    }
};

// Weighs the corners by the areas that the point cuts off. With a at (0,0,0), b at (2,0,0), c at
// (0,2,0) and the point at (1,0.5,0), `towardsB` is 2/4 = 0.5 and `towardsC` is 1/4 = 0.25. The
// point must be in the mesh's unscaled space, like the vertices.
Vec2 UvAt(const Mesh& mesh, int triangle, Vec3 point) {
    const auto corner = [&](int index) { return mesh.vertices()[mesh.indices()[triangle * 3 + index]]; };
    const Vertex a = corner(0), b = corner(1), c = corner(2);
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    const Vec3 perArea = normal / glm::dot(normal, normal);
    const float towardsB = glm::dot(glm::cross(point - a.position, c.position - a.position), perArea);
    const float towardsC = glm::dot(glm::cross(b.position - a.position, point - a.position), perArea);
    return a.uv + (b.uv - a.uv) * towardsB + (c.uv - a.uv) * towardsC;
}

// Round shapes stay round under uneven scale by taking the larger axis. A capsule of size (1,3,1)
// at scale (2,1,1) has halves (1,1.5,0.5) and becomes (1,1.5,1); its half height never drops below
// its radius.
Vec3 HalfExtents(const Geometry& geometry, Vec3 scale) {
    const Vec3 half = glm::max(glm::abs(geometry.size * scale) / 2.f, kThinnest);
    if (geometry.kind == Geometry::Kind::Sphere) return Vec3{std::max({half.x, half.y, half.z})};
    if (geometry.kind == Geometry::Kind::Box) return half;
    const float radius = std::max(half.x, half.z);
    return {radius, std::max(half.y, radius), radius};
}

}  // namespace

/// Bullet's search tree over a mesh, shared by every collider of that mesh.
struct Shape::MeshTree {
    // Bullet reads the index and vertex arrays in place, so the mesh must live as long as the
    // tree. `shape` in turn points at `triangles`, and is declared after it to be destroyed first.
    MeshPtr mesh;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    explicit MeshTree(MeshPtr source) : mesh(std::move(source)) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->indices().size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices().data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(mesh->vertices().size());
        // Positions sit inside whole vertices, so the base is the first position and the stride a
        // full Vertex. The mesh needs at least one vertex for this.
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices().front().position);
        part.m_vertexStride = sizeof(Vertex);
        triangles.addIndexedMesh(part);
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }
};

Shape::Shape(const Geometry& geometry, Vec3 scale) : kind_(geometry.kind), mesh_(geometry.mesh), scale_(scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // RaycastMesh divides by the scale, so no axis may be zero.
        if (std::abs(scale_[axis]) < kThinnest) scale_[axis] = kThinnest;
    }
    if (mesh_) {
        // A negative scale swaps the ends: 1 to 3 at scale -2 gives -2 and -6, which are put back
        // in order below.
        const Vec3 low = mesh_->bounds().min * scale_;
        const Vec3 high = mesh_->bounds().max * scale_;
        bounds_ = {glm::min(low, high), glm::max(low, high)};
    } else {
        const Vec3 half = HalfExtents(geometry, scale);
        bounds_ = {-half, half};
    }
}

Shape::~Shape() = default;

Bounds Shape::BoundsAt(const Pose& pose) const {
    // A sphere looks the same from all sides, while turning its box would only make the bounds
    // larger.
    if (kind_ == Geometry::Kind::Sphere) return {pose.position + bounds_.min, pose.position + bounds_.max};
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    matrix[3] = Vec4(pose.position, 1);
    return bounds_.Transformed(matrix);
}

Shape::MeshTree& Shape::tree() const {
    static const PerRun<std::unordered_map<const Mesh*, std::weak_ptr<MeshTree>>> trees;
    if (tree_) return *tree_;
    // Entries hold trees weakly, so the last Shape to go frees its tree. A live tree keeps its
    // mesh and thereby the address used as key; expired entries are dropped before another mesh
    // can be found under an old address.
    std::erase_if(*trees, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<MeshTree>& shared = (*trees)[mesh_.get()];
    tree_ = shared.expired() ? std::make_shared<MeshTree>(mesh_) : shared.lock();
    shared = tree_;
    return *tree_;
}

btCollisionShape& Shape::native() const {
    if (native_) return *native_;
    // All but meshes are centred on the origin, so the upper corner equals the half extents.
    const Vec3 half = bounds_.max;
    switch (kind_) {
        case Geometry::Kind::Box:
            native_ = std::make_unique<btBoxShape>(ToBullet(half));
            native_->setMargin(std::min(native_->getMargin(), kBoxRounding));
            break;
        case Geometry::Kind::Sphere: native_ = std::make_unique<btSphereShape>(half.x); break;
        // Bullet's height leaves out the caps: a half height of 1.5 with radius 1 leaves a
        // straight part of 1.
        case Geometry::Kind::Capsule: native_ = std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x)); break;
        case Geometry::Kind::Mesh:
            native_ = std::make_unique<btScaledBvhTriangleMeshShape>(tree().shape.get(), ToBullet(scale_));
            break;
    }
    return *native_;
}

std::optional<RayHit> Shape::Raycast(const Pose& pose, Vec3 origin, Vec3 direction, float maxDistance) const {
    // The conjugate undoes a unit rotation. Lengths don't change, so distances found in local
    // space hold in the world.
    const Quat toLocal = glm::conjugate(pose.rotation);
    const Vec3 from = toLocal * (origin - pose.position);
    const Vec3 along = toLocal * direction;
    const Vec3 half = bounds_.max;

    std::optional<RayHit> hit;
    switch (kind_) {
        case Geometry::Kind::Box: hit = RayIntoBox(from, along, half); break;
        case Geometry::Kind::Sphere:
        // For a sphere the last argument is 0, a capsule without a straight part.
        case Geometry::Kind::Capsule: hit = RayIntoCapsule(from, along, half.x, half.y - half.x); break;
        case Geometry::Kind::Mesh: hit = RaycastMesh(from, along, maxDistance); break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->point = origin + direction * hit->distance;
    hit->normal = pose.rotation * hit->normal;
    return hit;
}

std::optional<RayHit> Shape::RaycastMesh(Vec3 origin, Vec3 direction, float maxDistance) const {
    // A ray no longer than it need be keeps the hit precise.
    const float length = std::min(maxDistance, glm::distance(origin, bounds_.center()) + glm::length(bounds_.size()));
    // Scaling the ray instead of the mesh lets all scales share one tree. It bends lengths but not
    // fractions, so a hit at 0.25 of a ray of length 10 is 2.5 away at any scale.
    const Vec3 from = origin / scale_;
    const Vec3 to = (origin + direction * length) / scale_;
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    tree().shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0) return std::nullopt;
    // Normals go by the inverse of the scale, or they would tilt off a stretched surface.
    return RayHit{.normal = glm::normalize(FromBullet(nearest.normal) / scale_),
                  .distance = length * nearest.m_hitFraction,
                  .uv = UvAt(*mesh_, nearest.triangle, Lerp(from, to, nearest.m_hitFraction))};
}

std::optional<float> Shape::FirstTouch(const Pose& pose, Vec3 travel, const Shape& other, const Pose& otherPose) const {
    // Only convex shapes can be swept, so a mesh swaps roles with the other shape. With the travel
    // reversed, the two have the same relative position at every share.
    if (isMesh()) return other.isMesh() ? std::nullopt : other.FirstTouch(otherPose, -travel, *this, pose);

    // In the other shape's space the numbers stay small however far down the runway this happens.
    const Quat toOther = glm::conjugate(otherPose.rotation);
    const Pose end{toOther * (pose.position - otherPose.position), toOther * pose.rotation};
    const Vec3 path = toOther * travel;
    const btTransform start = ToBullet(Pose{end.position - path, end.rotation});
    const auto& mover = static_cast<const btConvexShape&>(native());
    if (!other.isMesh()) {
        const auto& obstacle = static_cast<const btConvexShape&>(other.native());
        return SweepConvex(mover, start, ToBullet(path), obstacle, btTransform::getIdentity());
    }

    // Covers the mover from start to end: bounds of 4 to 5 after a path of 3 give 1 to 5.
    const Bounds reach = BoundsAt(end);
    TriangleSweep sweep(mover, start, ToBullet(path));
    static_cast<const btConcaveShape&>(other.native())
        .processAllTriangles(&sweep, ToBullet(glm::min(reach.min, reach.min - path) - kTouchingGap),
                             ToBullet(glm::max(reach.max, reach.max - path) + kTouchingGap));
    return sweep.first;
}

}  // namespace sudsway::platform
