#pragma once

#include <array>

#include "content/models/car_designs.h"

namespace sudsway::content {

/// The pieces of one car, standing on y 0 and facing +z.
struct CarModel {
    static constexpr int kLevels = 3;

    /// White, with its uv seen from the side, for the liveries.
    MeshPtr body;
    /// By upgrade level.
    std::array<TexturePtr, kLevels> liveries;
    /// Windows, lights, bumpers and fittings.
    MeshPtr trim;
    /// One wheel about x, and where the four are.
    MeshPtr wheel;
    /// The trim and the wheel with fewer sides and square edges, for a car that stands far off.
    MeshPtr plainTrim, plainWheel;
    std::vector<Vec3> wheelPlaces;
    /// What the first and the second upgrade add.
    MeshPtr sportKit, showKit;
    MeshPtr surfboard;
};

const CarModel& CarModelOf(int id);

}  // namespace sudsway::content
