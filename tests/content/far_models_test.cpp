#include <gtest/gtest.h>

#include "content/models/bottle_models.h"
#include "content/models/cover_models.h"
#include "content/models/obstacle_models.h"
#include "content/models/relay_models.h"
#include "content/models/station_models.h"
#include "content/models/treasure_models.h"

namespace sudsway::content {
namespace {

/// Triangles that face away from the normals of their corners: they would be culled where they should be seen.
int BackwardTriangles(const Mesh& mesh) {
    const std::span<const Vertex> vertices = mesh.vertices();
    const std::span<const std::uint32_t> indices = mesh.indices();
    int backward = 0;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vertex &a = vertices[indices[first]], &b = vertices[indices[first + 1]],
                     &c = vertices[indices[first + 2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) ++backward;
    }
    return backward;
}

// A far version is swapped in while the thing approaches; it must be cheaper, and its outline must match the fine
// one to within a pixel at the distance of the swap, or the thing would be seen to jump.
TEST(FarModels, AreCheaperAndKeepTheOutlineWhereTheySwap) {
    struct Case {
        const char* name;
        MeshPtr fine, far;
        float distance;
    };
    const Case cases[] = {
        {"vacuum", VacuumCleaner(), FarVacuumCleaner(), kFarObstacleDistance},
        {"drum", OilDrum(), FarOilDrum(), kFarObstacleDistance},
        {"glass", BottleGlass(), FarBottleGlass(), kFarBottleDistance},
        {"trim", BottleTrim(), FarBottleTrim(), kFarBottleDistance},
        {"padlock", Padlock(), FarPadlock(), kFarPadlockDistance},
        {"bills", BillBundle(), FarBillBundle(), kFarBillDistance},
        {"slop", MudSlop(), FarMudSlop(), kFarSlopDistance},
        {"station", StationFrame(), FarStationFrame(), kFarStationDistance},
        {"cannon", WaterCannon(), FarWaterCannon(), kFarRelayDistance},
        {"mill wheel", MillWheel(), FarMillWheel(), kFarRelayDistance},
    };
    for (const Case& model : cases) {
        // A pixel there, for the run's camera at 540 x 960.
        const float pixel = 2 * model.distance * std::tan(Radians(32)) / 960;
        EXPECT_LT(model.far->indices().size(), model.fine->indices().size() * 6 / 7) << model.name;
        EXPECT_EQ(BackwardTriangles(*model.far), 0) << model.name;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(model.far->bounds().min[axis], model.fine->bounds().min[axis], pixel) << model.name << axis;
            EXPECT_NEAR(model.far->bounds().max[axis], model.fine->bounds().max[axis], pixel) << model.name << axis;
        }
    }
}

}  // namespace
}  // namespace sudsway::content
