#pragma once

#include <string_view>

#include "content/models/car_hull.h"

namespace sudsway::content {

inline constexpr int kCarModelCount = 5;

/// What sets one car apart from the others.
struct CarDesign {
    std::string_view name;
    Color paint;
    /// Of the last upgrade.
    Color finestPaint;
    HullBlock body, cabin;
    int sideWindows = 2;
    float wheelRadius = 0.75f;
    /// From the middle to each axle.
    float axleOffset = 2;
    /// Optional: its own fittings, such as a sign or a load.
    MeshPtr fittings;
};

const CarDesign& CarDesignOf(int id);

}  // namespace sudsway::content
