#pragma once

#include <span>
#include <vector>

#include "platform/math.h"

namespace sudsway::platform {

/// A smooth curve through some points, measured by distance.
class Polyline {
public:
    /// There is at least one point.
    explicit Polyline(std::span<const Vec3> through) { Through(through); }

    /// Makes this the curve through other points, in the room of the last.
    void Through(std::span<const Vec3> points);

    float length() const { return distances_.back(); }
    /// The distance is held within the ends.
    Vec3 At(float distance) const;

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

}  // namespace sudsway::platform
