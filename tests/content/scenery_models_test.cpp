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

}  // namespace
}  // namespace sudsway::content
