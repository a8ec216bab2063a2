/*
 * Checks which mesh a MeshRenderer hands to a draw list as the eye moves away, and what it gives
 * to cast the shadow. MeshList takes the place of a real list: Submit works out the distance from
 * its eye and calls back into AddMesh and AddShadowMesh, and the tests compare the recorded
 * pointers. No picture is drawn here.
 */
#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/drawable.h"
#include "platform/render/mesh_builder.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

/// Keeps the meshes that are added.
struct MeshList final : DrawList {
    View eye;
    std::vector<MeshPtr> meshes, casting, standIns;

    const View& view() const override { return eye; }
    bool IsVisible(const Bounds&) const override { return true; }
    void AddMesh(const MeshPtr& mesh, const Material&, const Mat4&, bool castsShadow) override {
        meshes.push_back(mesh);
        if (castsShadow) casting.push_back(mesh);
    }
    void AddShadowMesh(const MeshPtr& mesh, const Material&, const Mat4&) override { standIns.push_back(mesh); }
    void AddTriangles(std::span<const Vertex>, std::span<const std::uint32_t>, const Material&, Vec3, bool) override {}
    void AddOverlay(std::span<const Vertex>, std::span<const std::uint32_t>, const TexturePtr&, Blend,
                    const std::optional<Rect>&) override {}
};

// The distance is the mesh's middle's, not its origin's: a long mesh built off its origin turns plain where it is seen.
TEST(MeshRendererTest, ThePlainVersionIsDrawnOnlyWhereTheMeshsMiddleIsFar) {
    test::TestApp game;
    const MeshPtr fine = MeshBuilder().Box({1, 1, 1}, {.at = {0, 0, 20}}).Build();
    const MeshPtr plain = MeshBuilder().Box({1, 1, 1}, {.at = {0, 0, 20}}).Build();
    Node& node = game.Spawn([&](Node& built) {
        auto& renderer = built.Add<MeshRenderer>(fine);
        renderer.farMesh = plain;
        renderer.farDistance = 10;
    });
    node.SetLocalPosition({0, 0, 5});
    game.Run(0);

    // The node's 5 and the box's own 20 put the middle at z = 25. Eyes at 34 and 36 are 9 and 11
    // away, either side of farDistance 10. The eye at 5 stands on the node itself yet is 20 from
    // the middle, so it gets the plain mesh.
    const struct {
        Vec3 eye;
        MeshPtr drawn;
    } cases[] = {{{0, 0, 25}, fine}, {{0, 0, 34}, fine}, {{0, 0, 36}, plain}, {{0, 0, 5}, plain}, {{0, 9, 25}, fine}};
    for (const auto& [eye, drawn] : cases) {
        // A new list for each eye, so that the size check counts the meshes of one Submit.
        MeshList list;
        list.eye.position = eye;
        node.Require<MeshRenderer>().Submit(list);
        ASSERT_EQ(list.meshes.size(), 1u);
        EXPECT_EQ(list.meshes[0], drawn) << eye.x << ' ' << eye.y << ' ' << eye.z;
    }

    // Without a plain version, the mesh is drawn however far it is.
    node.Require<MeshRenderer>().farMesh = nullptr;
    MeshList list;
    list.eye.position = {0, 0, 500};
    node.Require<MeshRenderer>().Submit(list);
    EXPECT_EQ(list.meshes.at(0), fine);
}

// A stand-in casts the shadow in place of the mesh, near or far, and not for a renderer that casts none.
TEST(MeshRendererTest, AShadowStandInCastsInPlaceOfTheMesh) {
    test::TestApp game;
    const MeshPtr fine = MeshBuilder().Sphere(1).Build();
    const MeshPtr plain = MeshBuilder().Sphere(1, {}, 6).Build();
    const MeshPtr standIn = MeshBuilder().Box({2, 2, 2}).Build();
    auto& renderer = game.Spawn([&](Node& built) {
                             auto& added = built.Add<MeshRenderer>(fine);
                             added.farMesh = plain;
                             added.farDistance = 10;
                             added.shadowMesh = standIn;
                         })
                         .Require<MeshRenderer>();
    game.Run(0);

    for (const float distance : {5.f, 50.f}) {
        MeshList list;
        list.eye.position = {0, 0, distance};
        renderer.Submit(list);
        EXPECT_EQ(list.meshes, std::vector{distance < 10 ? fine : plain});
        EXPECT_TRUE(list.casting.empty());
        EXPECT_EQ(list.standIns, std::vector{standIn});
    }
    renderer.castsShadow = false;
    MeshList list;
    renderer.Submit(list);
    EXPECT_EQ(list.meshes.size(), 1u);
    EXPECT_TRUE(list.casting.empty() && list.standIns.empty());
}

}  // namespace
}  // namespace sudsway::platform
