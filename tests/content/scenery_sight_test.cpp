#include "content/models/scenery_sight.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr Lookout kLookout{.halfWidth = 6, .lowest = 9, .highest = 24};

/// The outward directions of the faces of a box, at `at`, that a camera in the lookout may see.
std::set<std::tuple<int, int, int>> SeenFaces(Vec3 at) {
    const MeshPtr box = MeshBuilder().Box(Vec3{4}, {.at = at}).Build();
    const MeshPtr kept = KeepSeen(*box, kLookout);
    std::set<std::tuple<int, int, int>> faces;
    for (const Vertex& corner : kept->vertices()) {
        const glm::ivec3 normal = glm::round(corner.normal);
        faces.insert({normal.x, normal.y, normal.z});
    }
    EXPECT_EQ(kept->indices().size(), faces.size() * 6) << "whole faces are kept or dropped";
    return faces;
}

// The camera runs down +z over the runway, so it sees a building's front, its top and the side that faces the
// runway, never its back, its far side or the bottom that stands on the land; high up, it sees undersides too.
TEST(ScenerySight, KeepsOnlyTheFacesThatACameraOverTheRunwayCanSee) {
    using Faces = std::set<std::tuple<int, int, int>>;
    EXPECT_EQ(SeenFaces({20, 2, 50}), (Faces{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(SeenFaces({-20, 2, 50}), (Faces{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(SeenFaces({20, 30, 50}), (Faces{{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}));
    // Straddling the lookout, both sides of the box face some camera.
    EXPECT_EQ(SeenFaces({0, 16, 50}), (Faces{{0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}));
}

TEST(ScenerySight, SharesCornersThatDrawAlike) {
    const MeshPtr twice = MeshBuilder().Quad({2, 2}, {.at = {0, 12, 30}}).Quad({2, 2}, {.at = {0, 12, 30}}).Build();
    const MeshPtr kept = KeepSeen(*twice, kLookout);
    EXPECT_EQ(kept->vertices().size(), 4u);
    EXPECT_EQ(kept->indices().size(), twice->indices().size());
}

}  // namespace
}  // namespace sudsway::content
