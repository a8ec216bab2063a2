/*
 * Measures generated meshes by their volume and compares it with values from geometry. One helper
 * sums over the triangles and at the same time finds holes and faces that disagree with their
 * normals. It serves both the shapes of the mesh builder and the liquid cut from a tank, so both
 * have to yield closed solids.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include "platform/render/liquid_slicer.h"

namespace sudsway::platform {
namespace {

/// Checks that the triangles close a solid and face as their normals do, and returns its volume.
float SolidVolume(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    float volume = 0;
    Vec3 openArea{0};
    int misfacing = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position) / 2.f;
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. For a
        // closed surface the sum does not depend on where the origin lies.
        volume += glm::dot(area, a.position) / 3;
        // Area vectors of a closed surface cancel out, while a missing triangle leaves its own
        // behind.
        openArea += area;
        // Written as a negated comparison so that NaN counts as misfacing too. The small margin
        // lets triangles without area pass.
        if (!(glm::dot(area, a.normal + b.normal + c.normal) > -1e-6f)) ++misfacing;
    }
    EXPECT_EQ(misfacing, 0);
    EXPECT_LT(glm::length(openArea), 1e-3f);
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Runs clockwise, has an inner corner and a needless point at (1, 0) on a straight edge. Its
    // area is 3.
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    // Volumes follow the usual formulas: the capsule is 2π + 4π/3 = 10.47 and the cup 8π - π =
    // 21.99. A rounding of 5 on a box of half size 1 must be limited to 1, giving a ball of 4.19.
    // The tube's path repeats a point, which must not break it.
    const struct {
        const char* name;
        MeshPtr mesh;
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box({1, 2, 3}).Build(), 6},
        {"rounded box", MeshBuilder().RoundedBox({1, 2, 3}, 0.1f).Build(), 5.9f},
        {"box rounded to a ball", MeshBuilder().RoundedBox({2, 2, 2}, 5, {}, 8).Build(), 4.19f},
        {"sphere", MeshBuilder().Sphere(1, {}, 32).Build(), 4.19f},
        {"downward capsule", MeshBuilder().Capsule({0, 2, 0}, {0, 0, 0}, 1, {}, 32).Build(), 10.47f},
        {"cylinder", MeshBuilder().Cylinder(1, 2, {}, 32).Build(), 6.15f},
        {"cone", MeshBuilder().Cone(1, 0, 3, {}, 32).Build(), 3.14f},
        {"torus", MeshBuilder().Torus(2, 0.5f, {}, 48).Build(), 9.87f},
        {"cup", MeshBuilder().Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {}, 32).Build(), 21.99f},
        {"tube", MeshBuilder().Tube({{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {1, 1, 8}}, {{0, 0.5f}}, {}, 32).Build(), 6.45f},
        {"concave extrusion", MeshBuilder().Extrude(clockwiseEll, 1, 0.05f).Build(), 3},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // The second scale mirrors and stretches, but 2 * 1 * 0.5 = 1 keeps the volume. Mirroring
        // reverses the winding, so the triangles must be turned back to face outwards.
        for (const Vec3& scale : {Vec3{1}, Vec3{-2, 1, 0.5f}}) {
            SCOPED_TRACE(testing::Message() << name << " scaled by " << scale.x);
            const MeshPtr placed = MeshBuilder().Add(*mesh, {{1, 2, 3}, {20, 30, 40}, scale}).Build();
            // Flat facets only approach round shapes, hence the 4 percent.
            EXPECT_NEAR(SolidVolume(placed->vertices(), placed->indices()), volume, volume * 0.04f);
            for (const Vertex& vertex : placed->vertices()) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
        }
    }
}

TEST(LiquidSlicer, KeepsAClosedBodyBelowTheSurface) {
    const MeshPtr tank = MeshBuilder().Box({2, 2, 2}).Build();
    // The tank spans -1 to 1 with a base of 4, so a fill at -0.5 holds 0.5 * 4 = 2. Any flat cut
    // through the centre halves it to 4, whether the surface slopes or the tank is turned.
    const struct {
        Mat4 world;
        float height;
        Vec2 slope;
        float volume;
    } cases[] = {
        {Mat4{1}, -0.5f, {0, 0}, 2},
        {Mat4{1}, 1, {0, 0}, 8},
        {Mat4{1}, -2, {0, 0}, 0},
        {Mat4{1}, 0, {0.3f, 0.2f}, 4},
        {glm::mat4_cast(Euler({30, 0, 45})), 0, {0, 0}, 4},
        {glm::scale(Mat4{1}, {-1, 1, 1}), 0.5f, {0, 0}, 6},
    };
    // One slicer serves all cases, so each cut must replace the last; the empty case comes after
    // fuller ones.
    LiquidSlicer slicer;
    for (const auto& [world, height, slope, volume] : cases) {
        slicer.Slice(*tank, {.fillHeight = height, .fillSlope = slope}, world);
        EXPECT_NEAR(SolidVolume(slicer.vertices(), slicer.indices()), volume, 0.02f);
    }
}

}  // namespace
}  // namespace sudsway::platform
