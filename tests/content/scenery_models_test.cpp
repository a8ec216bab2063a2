#include "content/models/scenery_models.h"

#include <gtest/gtest.h>

namespace sudsway::content {
namespace {

// The camera only skips a plot that keeps to its own side of the runway and to its own part of the stretch; one
// stray triangle, or the ground, would stretch its bounds over the whole view.
TEST(SceneryModels, EachPlotKeepsToOneSideAndAShortPartOfItsStretch) {
    for (const Place place : {Place::Seaside, Place::Desert, Place::Rooftops, Place::Park}) {
        for (int index = 0; index < kSceneryStretches; ++index) {
            const SceneryStretchModels& stretch = SceneryStretch(place, index);
            ASSERT_GT(stretch.plots.size(), 2u);
            ASSERT_TRUE(stretch.ground);
            std::size_t triangles = 0;
            for (const MeshPtr& plot : stretch.plots) {
                const Bounds& bounds = plot->bounds();
                EXPECT_TRUE(bounds.min.x > 0 || bounds.max.x < 0);
                EXPECT_LT(bounds.max.z - bounds.min.z, kSceneryLength / 2);
                triangles += plot->indices().size() / 3;
            }
            EXPECT_GT(triangles, 1000u) << "the land has something on it";
        }
    }
}

// Where the eye passes the far distance, a plot or cloud turns into its plainer version; were the things on it laid
// out anew, the land would be seen to jump. Only the corners of round things move a little.
TEST(SceneryModels, FarVersionsStandWhereTheNearOnesDoWithFewerTriangles) {
    const auto expectAlike = [](const std::vector<MeshPtr>& near, const std::vector<MeshPtr>& far) {
        ASSERT_EQ(far.size(), near.size());
        std::size_t nearTriangles = 0, farTriangles = 0;
        Bounds nearBounds{Vec3{1e9f}, Vec3{-1e9f}}, farBounds = nearBounds;
        const auto take = [](Bounds& all, const Bounds& one) {
            all = {glm::min(all.min, one.min), glm::max(all.max, one.max)};
        };
        for (std::size_t each = 0; each < near.size(); ++each) {
            nearTriangles += near[each]->indices().size() / 3;
            farTriangles += far[each]->indices().size() / 3;
            take(nearBounds, near[each]->bounds());
            take(farBounds, far[each]->bounds());
        }
        EXPECT_LT(farTriangles, nearTriangles);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(farBounds.min[axis], nearBounds.min[axis], 0.5f);
            EXPECT_NEAR(farBounds.max[axis], nearBounds.max[axis], 0.5f);
        }
    };
    for (const Place place : {Place::Seaside, Place::Desert, Place::Rooftops, Place::Park}) {
        for (int index = 0; index < kSceneryStretches; ++index) {
            const SceneryStretchModels& stretch = SceneryStretch(place, index);
            expectAlike(stretch.plots, stretch.farPlots);
            for (std::size_t cloud = 0; cloud < stretch.clouds.size(); ++cloud)
                expectAlike({stretch.clouds[cloud]}, {stretch.farClouds[cloud]});
        }
    }
}

}  // namespace
}  // namespace sudsway::content
