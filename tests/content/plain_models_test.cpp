#include <gtest/gtest.h>

#include "content/models/car_models.h"
#include "content/models/runway_models.h"
#include "content/models/treasure_models.h"

namespace sudsway::content {
namespace {

std::size_t Triangles(const MeshPtr& mesh) {
    return mesh->indices().size() / 3;
}

// A plain version takes over where the model stands far off. If its outline strayed from the model's, the swap would
// be seen as a jump (a wheel that shrinks lifts the car off the ground); if it cost as much, there would be no point.
TEST(PlainModels, KeepTheOutlineAtAFractionOfTheTriangles) {
    struct Case {
        std::string name;
        MeshPtr model, plain;
    };
    std::vector<Case> cases{{"bunting", MakeBunting(35), MakeBunting(35, true)},
                            {"chest", ChestBase(), PlainChestBase()},
                            {"lid", ChestLid(), PlainChestLid()},
                            {"heap", MudHeap(), PlainMudHeap()},
                            {"sides without ends", RunwaySides(), OpenRunwaySides()}};
    for (int id = 0; id < kCarModelCount; ++id) {
        const CarModel& car = CarModelOf(id);
        cases.push_back({"wheel of car " + std::to_string(id), car.wheel, car.plainWheel});
        cases.push_back({"trim of car " + std::to_string(id), car.trim, car.plainTrim});
    }
    for (const auto& [name, model, plain] : cases) {
        SCOPED_TRACE(name);
        const Bounds& near = model->bounds();
        const Bounds& far = plain->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(near.min[axis], far.min[axis], 0.03f);
            EXPECT_NEAR(near.max[axis], far.max[axis], 0.03f);
        }
        EXPECT_LT(Triangles(plain) * 3, Triangles(model) * 2) << Triangles(plain) << " of " << Triangles(model);
    }
}

}  // namespace
}  // namespace sudsway::content
